// Row formatting of the room list element: the cells of a row for each room
// state, the marks, the keys passed to the host, failures, fonts, and the
// channel state refreshed by "OnAssignRoomInfo".
#include <climits>
#include <string>
#include <vector>

#include "lobby/tests/RoomListTestHost.h"

namespace roomlist_test {
namespace {

constexpr LONG kNoMaximum = 0x7FFFFFFF;
const char* const kSixOptions = "GM=1|AM=3|LEM=2|ABM=0|FBR=1|PH=0|";

// Test host base that supplies Call, Host, Room and AssignChannel. Each test drives the element
// through named methods and then checks both the cells it wrote and the calls it made to the
// recording host.
class RoomListFormatTest : public RoomListTestHost {
protected:
    // Formats one row; the input carries the record's address.
    LONG Format(const RoomRecord& room, CZelVariant& out) {
        // Only the record's address travels in the input, so `room` must stay alive until the call
        // returns. The returned code is the element's own result, with 0 meaning a row was
        // written.
        CZelVariant in;
        in.SetPtr(&room);
        return Call("GetFormat", &in, &out);
    }
    static std::string Text(CZelVariant* cell, const char* key) { return cell->Child(key)->GetString(); }
    static LONG Number(CZelVariant* cell, const char* key) { return cell->Child(key)->GetLong(); }
    // Counts every child of `out`, so a non-cell child such as the "previous" marker in the filter
    // test is counted as well.
    static int CellCount(CZelVariant& out) { return static_cast<int>(out.GetChildren().GetCount()); }
    // The cells of the row in key order, as "type column" and image index.
    static std::vector<std::string> Layout(CZelVariant& out) {
        std::vector<std::string> layout;
        for (int i = 0; i < CellCount(out); ++i) {
            if (!out.HasChild(std::to_string(i).c_str())) {
                layout.push_back("gap");
                continue;
            }
            CZelVariant* cell = out.Child(i);
            layout.push_back(Text(cell, "type") + " " + Text(cell, "column") + " " + Text(cell, "image"));
        }
        return layout;
    }
};

TEST_F(RoomListFormatTest, OpenRoomGivesEveryCellWithTheHostsValues) {
    // Assigns CSN 7 and SSN 9 (the next test sees both in the host queries) and last room id 0.
    // Room 12 therefore does not match the last room, and PH=0 means there is no premium mark, so
    // the row holds exactly the eight base cells.
    AssignChannel(7, 9, 0);
    // Room takes the id, state, title, current users, maximum users and option string, in that
    // order, as the later case tables show.
    RoomRecord room = Room(12, 0, "Friday game", 3, 4, kSixOptions);
    CZelVariant out;
    ASSERT_EQ(Format(room, out), 0);
    // From left to right: the state icon, the limit image, the title, the amount, the bet-rule
    // image, the user count, and then the join and watch buttons. The join and watch buttons share
    // column 5 and are told apart by their offsets.
    const std::vector<std::string> expected{
        "LCTYPE_IMAGE 0 100",    "LCTYPE_IMAGE 0 202",    "LCTYPE_TEXT 1 ",        "LCTYPE_TEXT 2 ",
        "LCTYPE_IMAGE 3 501",    "LCTYPE_TEXT 4 ",        "LCTYPE_BTNIMAGE 5 600", "LCTYPE_BTNIMAGE 5 700",
    };
    EXPECT_EQ(Layout(out), expected);

    CZelVariant* icon = out.Child(0);
    EXPECT_EQ(Text(icon, "align"), "LCA_LEFT | LCA_VCENTER");
    CZelVariant* limit = out.Child(1);
    EXPECT_EQ(Text(limit, "align"), "LCA_LEFTMARGIN | LCA_VCENTER");
    EXPECT_EQ(Number(limit, "HAlignValue"), 6);

    CZelVariant* title = out.Child(2);
    EXPECT_EQ(Text(title, "text"), "Friday game");
    EXPECT_EQ(Text(title, "align"), "LCA_LEFTMARGIN | LCA_VCENTER");
    EXPECT_EQ(Number(title, "HAlignValue"), 5);
    EXPECT_EQ(Number(title, "bkmode"), 1);
    // Height -16 is what FontHeight gives for the size "12" (see the rounding test). The font is
    // built from the default font settings that the host answers.
    CZelVariant* font = title->Child("font");
    EXPECT_EQ(font->Child("height")->GetType(), VT_I4);
    EXPECT_EQ(Number(font, "height"), -16);
    EXPECT_EQ(Text(font, "facename"), "Gulim");
    EXPECT_EQ(Number(font, "weight"), 400);
    for (const char* flag : {"italic", "underline", "strikeout"}) {
        EXPECT_EQ(font->Child(flag)->GetType(), VT_I4) << flag;
        EXPECT_EQ(Number(font, flag), 0) << flag;
    }
    CZelVariant* zelfont = title->Child("zelfont");
    // Exactly three children: file, name and size. No other zelfont setting leaks into the cell.
    EXPECT_EQ(zelfont->GetChildren().GetCount(), 3);
    EXPECT_EQ(Text(zelfont, "ZELFONT_FILENAME"), "zel.fnt");
    EXPECT_EQ(Text(zelfont, "ZELFONT_NAME"), "ZelSans");
    EXPECT_EQ(Text(zelfont, "ZELFONT_SIZE"), "9");

    CZelVariant* amount = out.Child(3);
    EXPECT_EQ(Text(amount, "text"), "3,000");  // as the host formatted it
    EXPECT_EQ(Text(amount, "align"), "LCA_HCENTER | LCA_VCENTER");
    EXPECT_EQ(Number(amount, "HAlignValue"), 5);
    // Both colours are stored as VT_UI4 and read back through GetPtr, which returns the unsigned
    // payload.
    for (const char* key : {"text", "highlighttext"}) {
        CZelVariant* color = amount->Child("colors")->Child(key);
        EXPECT_EQ(color->GetType(), VT_UI4) << key;
        EXPECT_EQ(color->GetPtr(), 0x0085621Eu) << key;
    }
    EXPECT_EQ(Number(amount->Child("font"), "height"), -16);

    CZelVariant* rule = out.Child(4);
    EXPECT_EQ(Text(rule, "align"), "LCA_LEFTMARGIN | LCA_VCENTER");
    EXPECT_EQ(Number(rule, "HAlignValue"), 3);

    CZelVariant* users = out.Child(5);
    // Built from current users 3 and maximum 4 given to Room above.
    EXPECT_EQ(Text(users, "text"), "3/4");
    EXPECT_EQ(Number(users, "zelfontsize"), 13);
    EXPECT_EQ(Number(users, "bkmode"), 1);

    CZelVariant* join = out.Child(6);
    CZelVariant* watch = out.Child(7);
    EXPECT_EQ(Number(join, "HAlignValue"), 5);
    EXPECT_EQ(Number(join, "baseimage"), 600);
    // The join button is 57 by 35 at offset 5. The watch button in the same column sits at offset
    // 64 and is 40 wide.
    EXPECT_EQ(Number(join->Child("size"), "cx"), 57);
    EXPECT_EQ(Number(join->Child("size"), "cy"), 35);
    EXPECT_EQ(Number(watch, "HAlignValue"), 64);
    EXPECT_EQ(Number(watch, "baseimage"), 700);
    EXPECT_EQ(Number(watch->Child("size"), "cx"), 40);
    EXPECT_EQ(Text(watch, "align"), "LCA_LEFTMARGIN | LCA_VCENTER");
}

TEST_F(RoomListFormatTest, PassesTheDocumentedKeysToTheHost) {
    // Room state 1 here, so the icon and both join-state lookups carry the relative value "1".
    AssignChannel(7, 9, 0);
    RoomRecord room = Room(12, 1, "t", 1, 4, kSixOptions);
    CZelVariant in, out;
    in.SetPtr(&room);
    ASSERT_EQ(Call("GetFormat", &in, &out), 0);

    // The filter sees the input as received, and no output.
    ASSERT_EQ(Host().CountOf("AddRoomFilter"), 1);
    // The filter gets the very variant the caller passed, identified by the pointer payload. It is
    // called without an output, so no "AddRoomFilter:output" call is recorded.
    EXPECT_EQ(Host().InputsOf("AddRoomFilter")[0]->GetPtr(), reinterpret_cast<ULONG_PTR>(&room));
    EXPECT_EQ(Host().CountOf("AddRoomFilter:output"), 0);
    ASSERT_EQ(Host().CountOf("ParseGameOption"), 1);
    EXPECT_STREQ(Host().InputsOf("ParseGameOption")[0]->GetString(), kSixOptions);

    // Two option lookups in this order: LEM with no value index, then AM with VALUEINDEX 0 as
    // VT_I4. Each carries the channel's CSN and the parsed option set of six entries.
    std::vector<CZelVariant*> values = Host().InputsOf("GetContainerRoomOptionValue");
    ASSERT_EQ(values.size(), 2u);
    EXPECT_STREQ(values[0]->Child("OPTION_KEYWORD")->GetString(), "LEM");
    EXPECT_FALSE(values[0]->HasChild("VALUEINDEX"));
    EXPECT_STREQ(values[1]->Child("OPTION_KEYWORD")->GetString(), "AM");
    EXPECT_EQ(values[1]->Child("VALUEINDEX")->GetType(), VT_I4);
    EXPECT_EQ(values[1]->Child("VALUEINDEX")->GetLong(), 0);
    for (CZelVariant* value : values) {
        EXPECT_EQ(value->Child("CSN")->GetLong(), 7);
        EXPECT_EQ(value->Child("ROOMOPTION")->GetChildren().GetCount(), 6);
        EXPECT_STREQ(value->Child("ROOMOPTION")->Child("LEM")->GetString(), "2");
    }

    struct Lookup {
        const char* imageType;
        VARTYPE type;
        const char* value;
    };
    // The relative value for the icon and the join states is a number (VT_I4). For the limit and
    // bet rule it is the option text (VT_BSTR). All five go to one image list, keyed by the
    // channel's SSN.
    const Lookup lookups[] = {
        {"lroomicon", VT_I4, "1"},       {"limitmoney", VT_BSTR, "2"},      {"betrule", VT_BSTR, "1"},
        {"lroomstate_join", VT_I4, "1"}, {"lroomstate_ob", VT_I4, "1"},
    };
    // Exactly five image lookups, one per image cell of a row without marks.
    EXPECT_EQ(Host().CountOf("GetImgListIndex"), 5);
    for (const Lookup& lookup : lookups) {
        SCOPED_TRACE(lookup.imageType);
        CZelVariant* query = Host().ImageQuery(lookup.imageType);
        ASSERT_NE(query, nullptr);
        EXPECT_STREQ(query->Child("name")->GetString(), "roomimglist_poker_800");
        EXPECT_EQ(query->Child("SSN")->GetLong(), 9);
        CZelVariant* relative = query->Child("RelativeValue")->Child("0");
        EXPECT_EQ(relative->GetType(), lookup.type);
        EXPECT_STREQ(relative->GetString(), lookup.value);
    }
    // The forbidden state is asked once per row, and that answer drives both the join cell and the
    // watch cell.
    EXPECT_EQ(Host().CountOf("GetForbiddenState"), 1);
}

TEST_F(RoomListFormatTest, JoinAndWatchCellsFollowStateSeatsAndForbiddenState) {
    struct Case {
        const char* name;
        LONG state, current, maximum, forbidden;
        LONG iconValue;  // the state index shown by the room icon
        const char* joinType;
        const char* watchType;
        LONG joinValue;  // the join state index
    };
    // The rules these cases pin down are as follows. State 0 to 3 gives icon index 0 to 3, and any
    // other state, including negatives, gives 3. State 0 with current users at or above the
    // maximum also gives 3. A non-zero forbidden answer other than E_NOTIMPL forces the join index
    // to 3 but leaves the icon alone. The join cell is a button for join index 0 or 1, and the
    // watch cell is a button for index 0 to 2.
    const Case cases[] = {
        {"state 0, 3 of 4", 0, 3, 4, 0, 0, "LCTYPE_BTNIMAGE", "LCTYPE_BTNIMAGE", 0},
        {"state 0, full", 0, 4, 4, 0, 3, "LCTYPE_IMAGE", "LCTYPE_IMAGE", 3},
        {"state 0, overfull", 0, 5, 4, 0, 3, "LCTYPE_IMAGE", "LCTYPE_IMAGE", 3},
        {"state 1", 1, 0, 4, 0, 1, "LCTYPE_BTNIMAGE", "LCTYPE_BTNIMAGE", 1},
        {"state 2 watch only", 2, 1, 4, 0, 2, "LCTYPE_IMAGE", "LCTYPE_BTNIMAGE", 2},
        {"state 3", 3, 1, 4, 0, 3, "LCTYPE_IMAGE", "LCTYPE_IMAGE", 3},
        {"state 5 as 3", 5, 1, 4, 0, 3, "LCTYPE_IMAGE", "LCTYPE_IMAGE", 3},
        {"negative state as 3", -1, 1, 4, 0, 3, "LCTYPE_IMAGE", "LCTYPE_IMAGE", 3},
        {"no maximum", 0, 2, kNoMaximum, 0, 0, "LCTYPE_BTNIMAGE", "LCTYPE_BTNIMAGE", 0},
        {"forbidden user keeps the icon", 0, 1, 4, 1, 0, "LCTYPE_IMAGE", "LCTYPE_IMAGE", 3},
        {"forbidden, any non-zero", 2, 1, 4, -7, 2, "LCTYPE_IMAGE", "LCTYPE_IMAGE", 3},
        {"forbidden, an error code", 0, 1, 4, static_cast<LONG>(E_FAIL), 0, "LCTYPE_IMAGE", "LCTYPE_IMAGE", 3},
        {"no such element or method is not forbidden", 0, 1, 4, static_cast<LONG>(E_NOTIMPL), 0, "LCTYPE_BTNIMAGE",
         "LCTYPE_BTNIMAGE", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The forbidden answer is set before each case, so no value carries over from the previous
        // row.
        Host().forbidden = c.forbidden;
        RoomRecord room = Room(1, c.state, "t", c.current, c.maximum, kSixOptions);
        CZelVariant out;
        ASSERT_EQ(Format(room, out), 0);
        ASSERT_EQ(CellCount(out), 8);
        // Example: "state 0, overfull" (5 of 4) gives icon 103, and plain images 603 and 703
        // instead of buttons.
        EXPECT_EQ(Number(out.Child(0), "image"), 100 + c.iconValue);
        EXPECT_EQ(Text(out.Child(6), "type"), c.joinType);
        EXPECT_EQ(Text(out.Child(7), "type"), c.watchType);
        EXPECT_EQ(Number(out.Child(6), "image"), 600 + c.joinValue);
        EXPECT_EQ(Number(out.Child(7), "image"), 700 + c.joinValue);
    }
}

TEST_F(RoomListFormatTest, UserCountText) {
    struct Case {
        LONG current, maximum;
        const char* text;
    };
    // Maximum kNoMaximum prints "?". Every other value, including 0, negatives and INT_MIN, prints
    // as a signed decimal with no clamping.
    const Case cases[] = {
        {2, kNoMaximum, "2/?"}, {2, 4, "2/4"}, {0, 0, "0/0"}, {-1, 4, "-1/4"}, {INT_MIN, INT_MIN, "-2147483648/-2147483648"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        RoomRecord room = Room(1, 0, "t", c.current, c.maximum, kSixOptions);
        CZelVariant out;
        ASSERT_EQ(Format(room, out), 0);
        EXPECT_EQ(Text(out.Child(5), "text"), c.text);
    }
}

TEST_F(RoomListFormatTest, PremiumHostAndLastRoomMarks) {
    struct Case {
        const char* name;
        const char* premium;  // PH option
        LONG roomId, lastRoomId;
        std::vector<std::string> marks;  // cells after the title: "image offset cx"
    };
    // Premium (any PH that reads as non-zero) adds image 300, and a room id equal to the channel's
    // last room adds image 400. The premium mark sits at offset 16 when the last-room mark follows
    // it and at -33 when it stands alone. Id 0 with last room 0 gives no last-room mark, so 0
    // means there is none.
    const Case cases[] = {
        {"premium last room", "1", 12, 12, {"300 16 19", "400 -8 43"}},
        {"premium, not last", "1", 12, 13, {"300 -33 19"}},
        {"last room only", "0", 12, 12, {"400 -8 43"}},
        {"neither", "0", 12, 13, {}},
        {"non-numeric PH reads as 0", "x", 12, 13, {}},
        {"no last room yet: room id 0", "0", 0, 0, {}},
        {"no last room yet: premium at -33", "2", 0, 0, {"300 -33 19"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last room id is set per case through the channel assignment; it is not a field of
        // the room record.
        AssignChannel(7, 9, c.lastRoomId);
        std::string options = std::string("GM=1|AM=3|LEM=2|ABM=0|FBR=1|PH=") + c.premium + "|";
        RoomRecord room = Room(c.roomId, 0, "t", 1, 4, options.c_str());
        CZelVariant out;
        ASSERT_EQ(Format(room, out), 0);
        // Marks take keys 3 onwards. Every later cell shifts by the number of marks, so the row
        // grows from 8 cells to as many as 10.
        ASSERT_EQ(CellCount(out), 8 + static_cast<int>(c.marks.size()));
        std::vector<std::string> marks;
        for (size_t i = 0; i < c.marks.size(); ++i) {
            CZelVariant* cell = out.Child(static_cast<int>(3 + i));
            EXPECT_EQ(Text(cell, "type"), "LCTYPE_IMAGE");
            EXPECT_EQ(Number(cell, "column"), 1);
            EXPECT_EQ(Text(cell, "align"), "LCA_RIGHTMARGIN | LCA_VCENTER");
            EXPECT_EQ(Number(cell->Child("size"), "cy"), 35);
            marks.push_back(Text(cell, "image") + " " + Text(cell, "HAlignValue") + " " +
                            Text(cell->Child("size"), "cx"));
        }
        EXPECT_EQ(marks, c.marks);
        // The betting amount follows the marks.
        EXPECT_EQ(Number(out.Child(static_cast<int>(3 + c.marks.size())), "column"), 2);
    }
}

TEST_F(RoomListFormatTest, NegativeLimitIndexAddsNoCellAndKeysStayConsecutive) {
    // The stand-in's index is 200 + LEM: LEM -250 gives -50.
    RoomRecord room = Room(1, 0, "t", 1, 4, "GM=1|AM=3|LEM=-250|ABM=0|FBR=1|PH=0|");
    // A negative limit index drops the limit cell and renumbers the rest, so the layout has seven
    // entries with no "gap" and no key "7".
    CZelVariant out;
    ASSERT_EQ(Format(room, out), 0);
    const std::vector<std::string> expected{
        "LCTYPE_IMAGE 0 100", "LCTYPE_TEXT 1 ", "LCTYPE_TEXT 2 ", "LCTYPE_IMAGE 3 501",
        "LCTYPE_TEXT 4 ",     "LCTYPE_BTNIMAGE 5 600", "LCTYPE_BTNIMAGE 5 700",
    };
    EXPECT_EQ(Layout(out), expected);
    EXPECT_FALSE(out.HasChild("7"));

    // Index 0 is an image like any other.
    CZelVariant zero;
    // LEM -200 gives index 0, which still produces an image cell. Only a negative index removes
    // the cell.
    RoomRecord atZero = Room(1, 0, "t", 1, 4, "GM=1|AM=3|LEM=-200|ABM=0|FBR=1|PH=0|");
    ASSERT_EQ(Format(atZero, zero), 0);
    EXPECT_EQ(Number(zero.Child(1), "image"), 0);
    EXPECT_EQ(Text(zero.Child(1), "type"), "LCTYPE_IMAGE");
}

TEST_F(RoomListFormatTest, TooFewOptionsFail) {
    struct Case {
        const char* name;
        const char* options;
        int cells;  // added before the failing step
    };
    // The failure comes after the icon, the limit, the title and any marks have been added, but
    // before the amount. With four options and PH=1 the premium mark is already there, which gives
    // 4 cells instead of 3. Three or fewer options fail before any cell is added.
    const Case cases[] = {
        {"none", "", 0},
        {"three", "GM=1|AM=3|LEM=2|", 0},
        {"exactly four, without PH", "GM=1|AM=3|LEM=2|FBR=1|", 3},
        {"exactly four, premium", "GM=1|AM=3|LEM=2|PH=1|", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoomRecord room = Room(1, 0, "t", 1, 4, c.options);
        CZelVariant out;
        EXPECT_EQ(Format(room, out), E_FAIL);
        EXPECT_EQ(CellCount(out), c.cells);
        // Reading the options added none: no betting amount cell.
        for (int i = 0; i < c.cells; ++i) EXPECT_NE(Number(out.Child(i), "column"), 2);
    }
}

TEST_F(RoomListFormatTest, FilterRejectionIsPassedThroughWithOutputUntouched) {
    for (LONG result : {LONG{1}, LONG{-1}, E_NOTIMPL, LONG{0x12345}}) {
        SCOPED_TRACE(result);
        // Host calls are cleared on each pass, so the counts below see only this iteration.
        Host().calls.clear();
        Host().filterResult = result;
        RoomRecord room = Room(1, 0, "t", 1, 4, kSixOptions);
        CZelVariant out;
        out.Child("previous")->SetString("kept");
        // Any non-zero filter result is returned unchanged. Formatting stops before parsing the
        // options or looking up images, and the existing child of `out` survives.
        EXPECT_EQ(Format(room, out), result);
        EXPECT_EQ(CellCount(out), 1);
        EXPECT_STREQ(out.Child("previous")->GetString(), "kept");
        EXPECT_EQ(Host().CountOf("ParseGameOption"), 0);
        EXPECT_EQ(Host().CountOf("GetImgListIndex"), 0);
    }
}

TEST_F(RoomListFormatTest, MissingRecordOrOutputFailsWithoutCells) {
    // A null input, a text input and a zero pointer all fail. The same `out` is reused, so the
    // count check covers all three attempts.
    CZelVariant out;
    EXPECT_EQ(Call("GetFormat", nullptr, &out), E_FAIL);
    CZelVariant text;
    text.SetString("not a record");
    EXPECT_EQ(Call("GetFormat", &text, &out), E_FAIL);
    CZelVariant zero;
    zero.SetPtr(ULONG_PTR{0});
    EXPECT_EQ(Call("GetFormat", &zero, &out), E_FAIL);
    EXPECT_EQ(CellCount(out), 0);

    RoomRecord room = Room(1, 0, "t", 1, 4, kSixOptions);
    CZelVariant in;
    in.SetPtr(&room);
    // A null output fails before the options are parsed.
    EXPECT_EQ(Call("GetFormat", &in, nullptr), E_FAIL);
    EXPECT_EQ(Host().CountOf("ParseGameOption"), 0);
}

TEST_F(RoomListFormatTest, FailingHostCallsGiveIndexZeroAndEmptyTexts) {
    Host().imageLookupFails = true;
    RoomRecord room = Room(1, 0, "t", 1, 4, kSixOptions);
    CZelVariant out;
    ASSERT_EQ(Format(room, out), 0);
    // Failing image lookups give index 0, which is not negative, so the limit cell is kept. The
    // icon, limit, bet-rule, join and watch images all read 0.
    ASSERT_EQ(CellCount(out), 8);  // the limit cell is there with index 0
    for (int i : {0, 1, 4, 6, 7}) EXPECT_EQ(Number(out.Child(i), "image"), 0) << i;
}

TEST_F(RoomListFormatTest, FontsAreFetchedOnce) {
    RoomRecord room = Room(1, 0, "t", 1, 4, kSixOptions);
    CZelVariant first, second;
    ASSERT_EQ(Format(room, first), 0);
    // The new size would change the height if it were read again. The second row still shows -16,
    // which proves the font settings were kept from the first row.
    Host().config["deffontsize.value"] = "20";
    ASSERT_EQ(Format(room, second), 0);

    // Only two config queries are made across both rows: one for the default font and one for the
    // zelfont.
    std::vector<CZelVariant*> queries = Host().InputsOf("GetConfigInfo");
    ASSERT_EQ(queries.size(), 2u);
    EXPECT_TRUE(queries[0]->HasChild("DEFFONTNAME.value"));
    EXPECT_TRUE(queries[0]->HasChild("DEFFONTSIZE.value"));
    EXPECT_TRUE(queries[0]->HasChild("DEFFONTCOLOR.value"));
    EXPECT_TRUE(queries[1]->HasChild("ZELFONT_FILENAME.value"));
    EXPECT_TRUE(queries[1]->HasChild("ZELFONT_COLOR.value"));
    EXPECT_EQ(Number(second.Child(2)->Child("font"), "height"), -16);
}

TEST_F(RoomListFormatTest, FontHeightIsMulDivRoundedAndSaturated) {
    struct Case {
        const char* size;
        LONG height;
    };
    // The height is the size scaled by 4/3, rounded and negated. For example, 10 gives 13.33 and
    // so -13, 11 gives 14.67 and so -15, and "0x10" is read as 16 and gives -21. Text that does
    // not parse gives 0. Results beyond the LONG range clamp to plus or minus 2147483647, so
    // "-2147483648" gives 2147483647.
    const Case cases[] = {
        {"12", -16}, {"9", -12},   {"10", -13}, {"11", -15}, {"0x10", -21},
        {"", 0},     {"abc", 0},   {"-12", 16}, {"-11", 15}, {"2147483647", -2147483647},
        {"-2147483648", 2147483647}, {"99999999999", -2147483647},
    };
    for (const Case& c : cases) EXPECT_EQ(ContainerRoomListFormat::FontHeight(c.size), c.height) << c.size;
    // A null size string gives height 0 rather than failing.
    EXPECT_EQ(ContainerRoomListFormat::FontHeight(nullptr), 0);
}

TEST_F(RoomListFormatTest, MissingFontSettingsGiveAnEmptyFace) {
    // With no font settings the height is 0 and the face is empty, but the weight stays 400.
    Host().config.clear();
    RoomRecord room = Room(1, 0, "t", 1, 4, kSixOptions);
    CZelVariant out;
    ASSERT_EQ(Format(room, out), 0);
    CZelVariant* font = out.Child(2)->Child("font");
    EXPECT_EQ(Number(font, "height"), 0);
    EXPECT_EQ(Text(font, "facename"), "");
    EXPECT_EQ(Number(font, "weight"), 400);
}

TEST_F(RoomListFormatTest, OnAssignRoomInfoStoresChannelStateAndFiresTheCallback) {
    // The CSN is given as text, and it reaches the option lookups still as text ("31"). The SSN
    // and the last room id are numbers.
    Host().channelInfo.Child("CSN")->SetString("31");
    Host().channelInfo.Child("SSN")->SetNumber(47);
    Host().gameServerInfo.Child("GRIID_LAST")->SetNumber(12);
    Host().roomInfoFormatResult = 5;
    CZelVariant in, out;
    in.Child("marker")->SetNumber(1);
    // The callback's result is what the caller sees.
    EXPECT_EQ(Call("OnAssignRoomInfo", &in, &out), 5);
    std::vector<CZelVariant*> delivered = Host().InputsOf("RoomInfoFormat:OnAssignRoomInfo");
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0]->Child("marker")->GetLong(), 1);
    EXPECT_STREQ(out.Child("panel")->GetString(), "assigned");

    RoomRecord room = Room(12, 0, "t", 1, 4, "GM=1|AM=3|LEM=2|ABM=0|FBR=1|PH=1|");
    CZelVariant row;
    ASSERT_EQ(Format(room, row), 0);
    EXPECT_STREQ(Host().InputsOf("GetContainerRoomOptionValue")[0]->Child("CSN")->GetString(), "31");
    EXPECT_EQ(Host().ImageQuery("betrule")->Child("SSN")->GetLong(), 47);
    // With last room 12 and PH=1, room 12 gets both marks: the premium mark at offset 16 and the
    // last-room image 400 at key 4.
    EXPECT_EQ(Number(row.Child(3), "HAlignValue"), 16);  // room 12 is the last room
    EXPECT_EQ(Number(row.Child(4), "image"), 400);

    // A later call refreshes the state: no last room any more.
    Host().gameServerInfo.Child("GRIID_LAST")->SetNumber(0);
    Host().roomInfoFormatResult = 0;
    // Each call reads the channel state again. With GRIID_LAST 0 the premium mark moves to -33 and
    // key 4 becomes the amount cell (column 2).
    EXPECT_EQ(Call("OnAssignRoomInfo", &in, &out), 0);
    CZelVariant plain;
    ASSERT_EQ(Format(room, plain), 0);
    EXPECT_EQ(Number(plain.Child(3), "HAlignValue"), -33);
    EXPECT_EQ(Number(plain.Child(4), "column"), 2);
}

TEST_F(RoomListFormatTest, ChannelInfoAnsweredByAddressIsReadToo) {
    // The host answers channel info through an address instead of in place. The CSN 8 and SSN 21
    // must still reach the lookups.
    Host().channelInfoByAddress = true;
    AssignChannel(8, 21, 0);
    EXPECT_FALSE(Host().channelInfo.HasChild("GRIID_LAST"));
    RoomRecord room = Room(1, 0, "t", 1, 4, kSixOptions);
    CZelVariant out;
    ASSERT_EQ(Format(room, out), 0);
    EXPECT_EQ(Host().ImageQuery("lroomicon")->Child("SSN")->GetLong(), 21);
    EXPECT_EQ(Host().InputsOf("GetContainerRoomOptionValue")[0]->Child("CSN")->GetLong(), 8);
    // Reading the host's record added nothing to it.
    EXPECT_EQ(Host().channelInfo.GetChildren().GetCount(), 2);
}

}  // namespace
}  // namespace roomlist_test
