// Drawing the text of a room list: 30 visible rows of four cells each
// (title, owner, entry money right-aligned, member count centred), every
// frame, against a plain copy of the same pixel area (a 600 x 600 BitBlt)
// in the same run. Glyphs come from the cache after the first frame.
// Prints the time per frame and the ratio after the runs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/CapturingReporter.h"
#include "platform/CodePage.h"
#include "platform/WinGdi.h"
#include "platform/tests/PixelCanvas.h"

namespace {

// With 600 pixels and 30 rows each row is 20 pixels high, so the rows fill the canvas exactly.
constexpr int kSide = 600;
constexpr int kRows = 30;
constexpr int kRowHeight = kSide / kRows;
// Per-frame time above which the summary adds "ABOVE GOAL".
constexpr double kGoalMilliseconds = 1.0;
constexpr char kOursName[] = "BM_DrawRoomListText";
constexpr char kReferenceName[] = "BM_CopySameArea";

// A cell's horizontal span on the canvas and its DrawText flags; the vertical span comes from the
// row.
struct Cell {
    int left;
    int right;
    UINT format;
};

void BM_DrawRoomListText(benchmark::State& state) {
    PixelCanvas canvas(kSide, kSide);
    // Font, background mode and colour are set up before the timed loop, so only drawing is
    // measured.
    LOGFONT logFont{};
    // A negative height asks GDI for a 12-unit character height rather than cell height.
    logFont.lfHeight = -12;
    HFONT font = CreateFontIndirect(&logFont);
    HGDIOBJ oldFont = SelectObject(canvas.dc(), font);
    SetBkMode(canvas.dc(), TRANSPARENT);
    SetTextColor(canvas.dc(), RGB(230, 230, 240));
    const std::string title = Utf8ToAnsi("초보만 오세요 - 즐거운 한판 승부");
    const std::string owner = Utf8ToAnsi("방장닉네임");
    // The spans run from 40 to 600 and leave the first 40 pixels blank. The title is cut with an
    // ellipsis when it is too wide, and DT_NOPREFIX keeps '&' in names from turning into
    // underlines.
    const Cell cells[] = {{40, 300, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX},
                          {300, 420, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX},
                          {420, 520, DT_RIGHT | DT_VCENTER | DT_SINGLELINE},
                          {520, 600, DT_CENTER | DT_VCENTER | DT_SINGLELINE}};
    for (auto _ : state) {
        for (int row = 0; row < kRows; ++row) {
            // Rebuilt for every row of every frame, so string building is part of the timed cost.
            // Row 0 gives "1. " plus the title, the owner, "1000 G" and "1/4".
            const std::string texts[] = {std::to_string(row + 1) + ". " + title, owner,
                                         std::to_string((row + 1) * 1000) + " G", std::to_string(row % 4 + 1) + "/4"};
            for (int cell = 0; cell < 4; ++cell) {
                // For example, row 2 and cell 2 give {420, 40, 520, 60}.
                RECT rect{cells[cell].left, row * kRowHeight, cells[cell].right, (row + 1) * kRowHeight};
                DrawText(canvas.dc(), texts[cell].c_str(), -1, &rect, cells[cell].format);
            }
        }
        benchmark::ClobberMemory();
    }
    // The previous font is selected back in before the created one is deleted, so the DC never
    // holds a deleted object.
    SelectObject(canvas.dc(), oldFont);
    DeleteObject(font);
}

void BM_CopySameArea(benchmark::State& state) {
    PixelCanvas source(kSide, kSide);
    PixelCanvas target(kSide, kSide);
    for (auto _ : state) {
        // Copies the same 600 x 600 area every frame as the baseline for the ratio.
        BitBlt(target.dc(), 0, 0, kSide, kSide, source.dc(), 0, 0, SRCCOPY);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_DrawRoomListText)->Name(kOursName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopySameArea)->Name(kReferenceName)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!CapturingReporter::Initialize(argc, argv)) return 1;
    CapturingReporter reporter;
    reporter.RunSpecified();
    double ours = 0, reference = 0;
    // Both times must be present; otherwise the "not measured" line is printed.
    if (reporter.Times(kOursName, ours, kReferenceName, reference)) {
        std::printf("room list text, %d rows x 4 cells: %.3f ms a frame (goal <= %.1f ms)%s; %.1fx a %dx%d copy\n",
                    kRows, ours, kGoalMilliseconds, ours <= kGoalMilliseconds ? "" : "  ABOVE GOAL",
                    ours / reference, kSide, kSide);
    } else {
        std::printf("room list text: not measured (run both benchmarks)\n");
    }
    return 0;
}
