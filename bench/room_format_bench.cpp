// The cost of one room list row: "GetFormat" called by name through the
// host's directory, with the element asking in-process stand-ins for the
// host's answers (filter, option parse, option values, image indexes,
// forbidden state), against a direct function that builds the same cells
// from the same record without any call by name. Prints the ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/CapturingReporter.h"
#include "bench/RoomBenchHost.h"
#include "lobby/RoomRecord.h"

namespace {

using namespace roombench;

// Ratio of hosted time to direct time above which main appends "ABOVE GOAL" to the printed line;
// it only labels the output and never changes the exit code.
constexpr double kGoalRatio = 3.0;
// Id of the room both sides treat as the last room. main hands it to RoomBenchHost, and
// BuildRowDirect compares it against each record. Of the 16 rooms only room 5 matches, so only row
// 5 gets the "lastroom" image and the moved premium-host image.
constexpr LONG kLastRoomId = 5;
// Each benchmark is registered under one of these names, and main looks it up by the same name in
// the reporter, so the two uses must stay equal or the ratio reads "not measured".
const char* const kHostPathName = "GetFormat_ThroughHost";
const char* const kDirectName = "Direct_BuildCells";

// Builds 16 varied records. For example, i = 5 gives state 1, maxUsers 0x7FFFFFFF, currentUsers 5
// and options "GM=1|AM=15|LEM=5|ABM=0|FBR=2|PH=1|", so the last room also shows the premium-host
// image.
std::vector<RoomRecord> MakeRooms() {
    std::vector<RoomRecord> rooms;
    for (LONG i = 0; i < 16; ++i) {
        RoomRecord room;
        room.roomId = i;
        room.state = i % 4;
        room.title.Format("Room number %d", static_cast<int>(i));
        // Rooms 0, 5, 10 and 15 get the 0x7FFFFFFF limit, which BuildRowDirect prints as "n/?"
        // instead of "n/max".
        room.maxUsers = i % 5 == 0 ? 0x7FFFFFFF : 6;
        room.currentUsers = i % 7;
        room.optionText.Format("GM=%d|AM=%d|LEM=%d|ABM=0|FBR=%d|PH=%d|", static_cast<int>(i % 2),
                               static_cast<int>(i * 3), static_cast<int>(i % 9), static_cast<int>(i % 3),
                               static_cast<int>(i % 4 == 1));
        rooms.push_back(room);
    }
    return rooms;
}

// Built once on first use and shared by the check and both benchmarks. Rooms are passed by address
// through SetPtr, so the static storage keeps them alive for every call.
const std::vector<RoomRecord>& Rooms() {
    static const std::vector<RoomRecord> rooms = MakeRooms();
    return rooms;
}

// ---- the reference: the same cells, built directly ----

struct DirectFonts {
    // These font values are copied whole into every direct text cell. They must equal what the
    // element writes, or BothSidesAgree reports a difference.
    CZelVariant font;
    CZelVariant zelfont;
    DirectFonts() {
        font.Child("height")->SetNumber(ContainerRoomListFormat::FontHeight("12"));
        font.Child("facename")->SetString("Gulim");
        font.Child("weight")->SetNumber(400);
        font.Child("italic")->SetNumber(0);
        font.Child("underline")->SetNumber(0);
        font.Child("strikeout")->SetNumber(0);
        zelfont.Child("ZELFONT_FILENAME")->SetString("zel.fnt");
        zelfont.Child("ZELFONT_NAME")->SetString("ZelSans");
        zelfont.Child("ZELFONT_SIZE")->SetString("9");
    }
};

// Appends cells to m_out under keys 0, 1, 2 and so on, in call order. The order of Image and Text
// calls therefore has to follow the element's cell order for the rows to compare equal.
class DirectRow {
public:
    DirectRow(const DirectFonts& fonts, CZelVariant& out) : m_fonts(fonts), m_out(out) {}

    CZelVariant* Cell(const char* type, LONG column, const char* align) {
        CZelVariant* cell = m_out.Child(m_next++);
        cell->Child("type")->SetString(type);
        cell->Child("column")->SetNumber(column);
        cell->Child("align")->SetString(align);
        return cell;
    }
    CZelVariant* Image(LONG column, const char* align, LONG offset, LONG image, const char* type = "LCTYPE_IMAGE") {
        CZelVariant* cell = Cell(type, column, align);
        // A zero offset writes no HAlignValue child at all. SameVariant compares child counts, so
        // writing a zero here would count as a difference.
        if (offset != 0) cell->Child("HAlignValue")->SetNumber(offset);
        cell->Child("image")->SetNumber(image);
        return cell;
    }
    CZelVariant* Text(LONG column, const char* align, const char* text) {
        CZelVariant* cell = Cell("LCTYPE_TEXT", column, align);
        cell->Child("text")->SetString(text);
        *cell->Child("font") = m_fonts.font;
        *cell->Child("zelfont") = m_fonts.zelfont;
        cell->Child("bkmode")->SetNumber(1);
        return cell;
    }
    // Static because it only touches the given cell. It writes both values under that cell's
    // "size" child.
    static void Size(CZelVariant* cell, LONG cx, LONG cy) {
        cell->Child("size")->Child("cx")->SetNumber(cx);
        cell->Child("size")->Child("cy")->SetNumber(cy);
    }

private:
    // Held by reference, so the DirectFonts object must outlive the row.
    const DirectFonts& m_fonts;
    CZelVariant& m_out;
    int m_next = 0;
};

// The join image is a button until state 2 and the watch image until state 3. For example, state 2
// gives a plain join image next to a clickable watch button, at offsets 5 and 64 in column 5.
void AddDirectJoinCells(DirectRow& row, LONG state) {
    const char* align = "LCA_LEFTMARGIN | LCA_VCENTER";
    LONG join = ImageIndexFor("lroomstate_join", state);
    CZelVariant* cell = row.Image(5, align, 5, join, state >= 2 ? "LCTYPE_IMAGE" : "LCTYPE_BTNIMAGE");
    cell->Child("baseimage")->SetNumber(join);
    DirectRow::Size(cell, 57, 35);
    LONG watch = ImageIndexFor("lroomstate_ob", state);
    cell = row.Image(5, align, 64, watch, state >= 3 ? "LCTYPE_IMAGE" : "LCTYPE_BTNIMAGE");
    cell->Child("baseimage")->SetNumber(watch);
    DirectRow::Size(cell, 40, 35);
}

void BuildRowDirect(const RoomRecord& room, const DirectFonts& fonts, CZelVariant& out) {
    CZelVariant options;
    ParseOptionText(room.optionText, options);
    // With fewer than five parsed options the row stays empty and no cells are built.
    if (options.GetChildren().GetCount() < 5) return;
    DirectRow row(fonts, out);
    LONG state = ContainerRoomListFormat::StateIndex(room);
    bool last = room.roomId == kLastRoomId;
    row.Image(0, "LCA_LEFT | LCA_VCENTER", 0, ImageIndexFor("lroomicon", state));
    LONG limit = ImageIndexFor("limitmoney", options.Child("LEM")->GetLong());
    // A negative index means there is no limit image for this LEM value, so the cell is skipped.
    if (limit >= 0) row.Image(0, "LCA_LEFTMARGIN | LCA_VCENTER", 6, limit);
    row.Text(1, "LCA_LEFTMARGIN | LCA_VCENTER", room.title)->Child("HAlignValue")->SetNumber(5);
    if (options.Child("PH")->GetLong() != 0)
        DirectRow::Size(row.Image(1, "LCA_RIGHTMARGIN | LCA_VCENTER", last ? 16 : -33, ImageIndexFor("premiumhost", 0)),
                        19, 35);
    if (last) DirectRow::Size(row.Image(1, "LCA_RIGHTMARGIN | LCA_VCENTER", -8, ImageIndexFor("lastroom", 0)), 43, 35);
    CZelVariant* amount = row.Text(2, "LCA_HCENTER | LCA_VCENTER", options.Child("AM")->GetString());
    amount->Child("HAlignValue")->SetNumber(5);
    amount->Child("colors")->Child("text")->SetPtr(ContainerRoomListFormat::kBetAmountColor);
    amount->Child("colors")->Child("highlighttext")->SetPtr(ContainerRoomListFormat::kBetAmountColor);
    row.Image(3, "LCA_LEFTMARGIN | LCA_VCENTER", 3, ImageIndexFor("betrule", options.Child("FBR")->GetLong()));
    CString users;
    // For example, room 5 gives "5/?" and room 1 gives "1/6".
    if (room.maxUsers == 0x7FFFFFFF)
        users.Format("%ld/?", static_cast<long>(room.currentUsers));
    else
        users.Format("%d/%ld", static_cast<int>(room.currentUsers), static_cast<long>(room.maxUsers));
    row.Text(4, "LCA_HCENTER | LCA_VCENTER", users)->Child("zelfontsize")->SetNumber(13);
    AddDirectJoinCells(row, state);
}

// ---- checks that both sides build the same row ----

bool SameVariant(CZelVariant& a, CZelVariant& b, const std::string& path, std::string& difference) {
    // Compares type and string form first, then recurses into children, so the first mismatch is
    // reported with its path, such as "row 3/2/text".
    if (a.GetType() != b.GetType() || std::string(a.GetString()) != b.GetString()) {
        difference = path + ": " + a.GetString() + " vs " + b.GetString();
        return false;
    }
    if (a.GetChildren().GetCount() != b.GetChildren().GetCount()) {
        difference = path + ": child count differs";
        return false;
    }
    // Child counts are already equal here, so finding every key of a in b proves both sides have
    // the same keys.
    for (POSITION pos = a.GetChildren().GetStartPosition(); pos != nullptr;) {
        CString key;
        CZelVariant* child = nullptr;
        a.GetChildren().GetNextAssoc(pos, key, child);
        if (!b.HasChild(key)) {
            difference = path + "/" + key.str() + ": missing";
            return false;
        }
        if (!SameVariant(*child, *b.Child(key), path + "/" + key.str(), difference)) return false;
    }
    return true;
}

// Runs before any timing. A nonzero result or any differing row makes main return 1, so a ratio is
// only printed for rows the two sides build identically.
bool BothSidesAgree() {
    DirectFonts fonts;
    for (const RoomRecord& room : Rooms()) {
        CZelVariant in, hosted, direct;
        in.SetPtr(&room);
        LONG result = CallElement(ContainerRoomListFormat::kElementName, "GetFormat", &in, &hosted);
        BuildRowDirect(room, fonts, direct);
        std::string difference;
        // Stops at the first room that differs and reports its result code and the path of the
        // difference.
        if (result != 0 || !SameVariant(hosted, direct, "row " + std::to_string(room.roomId), difference)) {
            std::fprintf(stderr, "room_format_bench: the two rows differ (result %d) %s\n", static_cast<int>(result),
                         difference.c_str());
            return false;
        }
    }
    return true;
}

// ---- the benchmarks ----

void BM_GetFormatThroughHost(benchmark::State& state) {
    const std::vector<RoomRecord>& rooms = Rooms();
    size_t next = 0;
    // Cycles through the 16 rooms so successive iterations format different rows. Constructing and
    // destroying in and out inside the loop puts that cost into the hosted time.
    for (auto _ : state) {
        CZelVariant in, out;
        in.SetPtr(&rooms[next]);
        LONG result = CallElement(ContainerRoomListFormat::kElementName, "GetFormat", &in, &out);
        benchmark::DoNotOptimize(result);
        next = (next + 1) % rooms.size();
    }
}

void BM_DirectBuildCells(benchmark::State& state) {
    const std::vector<RoomRecord>& rooms = Rooms();
    DirectFonts fonts;
    size_t next = 0;
    for (auto _ : state) {
        CZelVariant out;
        BuildRowDirect(rooms[next], fonts, out);
        // Reading the child count keeps the built row from being optimised away.
        benchmark::DoNotOptimize(out.GetChildren().GetCount());
        next = (next + 1) % rooms.size();
    }
}

BENCHMARK(BM_GetFormatThroughHost)->Name(kHostPathName);
BENCHMARK(BM_DirectBuildCells)->Name(kDirectName);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    // Constructed before the check and the benchmarks and destroyed at the end of main, so it
    // exists throughout both.
    RoomBenchHost host(kLastRoomId);
    if (!BothSidesAgree()) return 1;

    CapturingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    double hosted = 0, direct = 0;
    // Time fails when a benchmark did not run, for example when a filter excluded it, and then no
    // ratio is computed.
    if (reporter.Time(kHostPathName, hosted) && reporter.Time(kDirectName, direct)) {
        // For example, 3.0 µs hosted over 1.2 µs direct gives 2.50x, which is within the 3x goal.
        double ratio = hosted / direct;
        std::printf("ratio GetFormat through host / direct cells = %.2fx (goal <= %.0fx)%s\n", ratio, kGoalRatio,
                    ratio <= kGoalRatio ? "" : "  ABOVE GOAL");
    } else {
        std::printf("ratio GetFormat through host / direct cells: not measured (run both benchmarks)\n");
    }
    // Returns 0 even above the goal; only bad arguments or disagreeing rows give 1.
    return 0;
}
