// Writes what the host's lobby shows as UTF-8 text: room list rows, the
// pieces of the room information panel and format descriptions (profile
// cards). Texts of the system code page are converted; fonts and the
// background mode are left out (they describe how, not what, is drawn).
//
//   room 107 | c0 IMAGE 1 | c1 TEXT "초보 환영" | c5 BTNIMAGE 30 | ...
//   baseinfo{bkcolor=0xF0F0F0 linegap=2}
//     0 TEXT "보유 머니" textcolor=0x343434
#pragma once

#include <iosfwd>
#include <string>

#include "host/lobby/RoomListControl.h"

class LobbyPrinter {
public:
    // The variant's own value as shown: text in quotes, numbers in decimal,
    // pointer-sized values (colours) in hexadecimal; "" when empty.
    static std::string ValueText(CZelVariant& value, const std::string& key = "");
    // One row: the room id, then each cell's column, kind, image and text.
    static void PrintRow(const RoomListControl::Row& row, std::ostream& out);
    // A variant: its value and named children on one line, its numbered
    // children (items) each on a line of their own below, indented.
    static void PrintVariant(CZelVariant& variant, std::ostream& out, int indent = 0);

private:
    static std::string InlineText(CZelVariant& variant);
    static std::string CellText(CZelVariant& cell);
};
