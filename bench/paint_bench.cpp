// Painting the lobby, against plain copies of the same pixel areas in the
// same run:
// - the room list: a list control tall enough for 30 visible rows, filled
//   by the host's room list view from the sample lobby (with rooms added so
//   that the current channel has more than 30), painted whole into a memory
//   context every frame;
// - the main window: the skin's "MainWindow" with its room list filled,
//   redrawn with every child (invalidated, erased and painted at once) every
//   frame;
// - references: BitBlt SRCCOPY between two memory contexts of the list's
//   size and of the main window's size (800 x 600).
// Prints each frame's time, the ratio to its reference and whether the goal
// is met.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "bench/CapturingReporter.h"
#include "controls/list/CZelListCtrl.h"
#include "host/HostMainWindow.h"
#include "host/lobby/LobbyModel.h"
#include "host/lobby/LobbyRoomListView.h"
#include "host/lobby/tests/InProcessHost.h"
#include "platform/CWnd.h"
#include "platform/WinGdi.h"
#include "platform/WinUser.h"

namespace {

const std::string kResources = TETRAD_RESOURCE_DIR;

// The room list: the skin's columns and width, 30 rows of 35 + 4 pixels
// under the header.
constexpr int kListWidth = 560;
constexpr int kVisibleRows = 30;
constexpr int kRowHeight = 39;
constexpr int kListHeight = CZelListCtrl::kHeaderHeight + kVisibleRows * kRowHeight;
constexpr int kColumnWidths[] = {64, 190, 60, 60, 50, 120};
// Rooms added to the sample lobby's current channel (it has 24).
constexpr int kAddedRooms = 16;

constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 600;

constexpr double kListGoalMs = 2.0;
constexpr double kWindowGoalMs = 8.0;

constexpr char kListName[] = "BM_RoomListRepaint";
constexpr char kListReferenceName[] = "BM_CopyListArea";
constexpr char kWindowName[] = "BM_MainWindowFullPaint";
constexpr char kWindowReferenceName[] = "BM_CopyWindowArea";

// A memory context drawing on a DIB section of its own.
class Canvas {
public:
    Canvas(int width, int height) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        m_bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        m_dc = CreateCompatibleDC(nullptr);
        m_old = SelectObject(m_dc, m_bitmap);
    }
    ~Canvas() {
        SelectObject(m_dc, m_old);
        DeleteDC(m_dc);
        DeleteObject(m_bitmap);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    HDC dc() const { return m_dc; }

private:
    HBITMAP m_bitmap = nullptr;
    HDC m_dc = nullptr;
    HGDIOBJ m_old = nullptr;
};

// Room lines for the current channel, cycling through states, options and
// hosts of the sample lobby.
std::string GeneratedRooms() {
    static const char* const kHosts[] = {"haneul", "minsu", "Dalbit", "jiyoung", "gosu77"};
    std::ostringstream rooms;
    for (int i = 0; i < kAddedRooms; ++i) {
        rooms << "    <ROOM id=\"" << 500 + i << "\" channel=\"1\" state=\"" << i % 4 << "\" title=\"Extra table "
              << i + 1 << "\"" << (i % 5 == 0 ? " lock=\"x\"" : "") << " max=\"5\" users=\"" << i % 6
              << "\" host=\"" << kHosts[i % 5] << "\"\n          gm=\"" << i % 2 << "\" am=\"" << i % 8
              << "\" lem=\"" << i % 15 << "\" abm=\"" << i % 3 << "\" fbr=\"" << i % 4 << "\" ph=\"" << i % 2
              << "\"/>\n";
    }
    return rooms.str();
}

// The host side as the host program sets it up (InProcessHost: services
// over the sample resources, the host's lobby elements and the module's
// compiled in, the calls-by-name directory), and the sample lobby with more
// rooms as the active one.
class PaintWorld : public InProcessHost {
public:
    bool Open(std::string& error) {
        if (!InProcessHost::Open(kResources, true, error)) return false;
        std::ifstream in(kResources + "/lobby.xml", std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t end = text.rfind("</LOBBY_INFO>");
        if (end == std::string::npos) {
            error = "the sample lobby has no closing tag";
            return false;
        }
        text.insert(end, GeneratedRooms());
        return LoadLobbyText(text, error);
    }
};

PaintWorld* g_world = nullptr;

// A hidden top-level window for the list to live in.
HWND CreateListParent() {
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = DefWindowProc;
    windowClass.lpszClassName = "PaintBenchParent";
    RegisterClass(&windowClass);
    return CreateWindowEx(0, "PaintBenchParent", "", WS_POPUP, 0, 0, kListWidth, kListHeight, nullptr, nullptr,
                          nullptr, nullptr);
}

void BM_RoomListRepaint(benchmark::State& state) {
    HWND parent = CreateListParent();
    {
        CZelListCtrl list;
        if (parent == nullptr ||
            !list.Create(WS_VISIBLE, RECT{0, 0, kListWidth, kListHeight}, CWnd::FromHandle(parent), 11)) {
            state.SkipWithError("the list could not be created");
        } else {
            for (int width : kColumnWidths) list.InsertColumn(-1, "", width);
            LobbyRoomListView view(g_world->Model());
            view.Attach(&list, nullptr);
            view.Fill();
            if (list.GetRowHeight() != kRowHeight || list.GetVisibleRowCount() < kVisibleRows ||
                list.GetItemCount() < kVisibleRows) {
                state.SkipWithError("the list does not show 30 rows of the expected height");
            } else {
                Canvas canvas(kListWidth, kListHeight);
                for (auto _ : state) {
                    list.Paint(canvas.dc());
                    benchmark::ClobberMemory();
                }
            }
        }
    }
    if (parent != nullptr) DestroyWindow(parent);
}

void BM_MainWindowFullPaint(benchmark::State& state) {
    HostMainWindow window;
    std::string error;
    if (!window.Create(error) || window.Handle() == nullptr) {
        state.SkipWithError(error.empty() ? "the skin has no main window" : error.c_str());
        return;
    }
    LobbyRoomListView view(g_world->Model());
    if (!view.Attach()) {
        state.SkipWithError("the main window has no room list");
        return;
    }
    view.Fill();
    const HWND handle = window.Handle();
    for (auto _ : state) {
        RedrawWindow(handle, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        benchmark::ClobberMemory();
    }
}

void CopyArea(benchmark::State& state, int width, int height) {
    Canvas source(width, height);
    Canvas target(width, height);
    for (auto _ : state) {
        BitBlt(target.dc(), 0, 0, width, height, source.dc(), 0, 0, SRCCOPY);
        benchmark::ClobberMemory();
    }
}

void BM_CopyListArea(benchmark::State& state) { CopyArea(state, kListWidth, kListHeight); }
void BM_CopyWindowArea(benchmark::State& state) { CopyArea(state, kWindowWidth, kWindowHeight); }

BENCHMARK(BM_RoomListRepaint)->Name(kListName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyListArea)->Name(kListReferenceName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainWindowFullPaint)->Name(kWindowName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyWindowArea)->Name(kWindowReferenceName)->Unit(benchmark::kMillisecond);

void PrintLine(const CapturingReporter& reporter, const char* what, const char* ours, const char* reference,
               double goal, int width, int height) {
    double oursMs = 0, referenceMs = 0;
    if (!reporter.Times(ours, oursMs, reference, referenceMs)) {
        std::printf("%s: not measured (run %s and %s)\n", what, ours, reference);
        return;
    }
    std::printf("%s: %.3f ms a frame, %.1fx a %dx%d copy (%.4f ms); goal <= %.0f ms: %s\n", what, oursMs,
                oursMs / referenceMs, width, height, referenceMs, goal, oursMs <= goal ? "met" : "missed");
}

}  // namespace

int main(int argc, char** argv) {
    if (!CapturingReporter::Initialize(argc, argv)) return 1;
    PaintWorld world;
    std::string error;
    if (!world.Open(error)) {
        std::fprintf(stderr, "paint_bench: %s\n", error.c_str());
        world.Close();
        return 1;
    }
    g_world = &world;
    CapturingReporter reporter;
    reporter.RunSpecified();
    g_world = nullptr;
    world.Close();
    PrintLine(reporter, "room list repaint, 30 rows", kListName, kListReferenceName, kListGoalMs, kListWidth,
              kListHeight);
    PrintLine(reporter, "main window full paint", kWindowName, kWindowReferenceName, kWindowGoalMs, kWindowWidth,
              kWindowHeight);
    return 0;
}
