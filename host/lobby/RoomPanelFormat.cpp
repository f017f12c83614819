/*
 * Builds one format variant from the pieces that RoomInfoPanel::Describe returns for a room: a
 * baseinfo child with spacing, then items laid out in one numbered run. PieceOf picks a piece by
 * method name. AppendItems copies that piece's numbered items, and AppendText adds a coloured text
 * item. Both share the counter `next`, so every item takes the next free key.
 */
#include "host/lobby/RoomPanelFormat.h"

#include <cstring>
#include <string>

#include "host/lobby/RoomInfoPanel.h"

namespace {

constexpr const char* kBetAmountLabel = "\xC6\xC7\xB5\xB7 ";          // 판돈
constexpr const char* kEntryLimitLabel = "   \xC0\xD4\xC0\xE5 \xC1\xA6\xC7\xD1 ";  // 입장 제한

// Only a piece whose call returned 0 counts, so a failed call's output is ignored. The pointer
// stays valid while the vector is not resized.
CZelVariant* PieceOf(std::vector<RoomInfoPanel::Piece>& pieces, const char* method) {
    for (RoomInfoPanel::Piece& piece : pieces)
        if (std::strcmp(piece.method, method) == 0 && piece.result == 0) return &piece.out;
    return nullptr;
}

}  // namespace

CZelVariant RoomPanelFormat::Build(const RoomRecord& room, LONG* backgroundCell) {
    std::vector<RoomInfoPanel::Piece> pieces = RoomInfoPanel::Describe(room);
    if (backgroundCell != nullptr) {
        // The cell is 0 when the GetBackground piece is missing, failed, or has no item "0".
        CZelVariant* background = PieceOf(pieces, "GetBackground");
        *backgroundCell = background != nullptr && background->HasChild("0")
                              ? background->Child("0")->Child("index")->GetLong()
                              : 0;
    }
    CZelVariant format;
    CZelVariant* base = format.Child("baseinfo");
    base->Child("linegap")->SetNumber(8);
    base->Child("topmargin")->SetNumber(10);
    // Example: a two-item title takes keys 0 and 1, the newline takes 2 and the bet label takes 3.
    int next = 0;
    if (CZelVariant* title = PieceOf(pieces, "GetRoomTitle")) AppendItems(format, *title, next);
    AppendText(format, "\n", kLabelColor, next);
    AppendText(format, kBetAmountLabel, kLabelColor, next);
    if (CZelVariant* amount = PieceOf(pieces, "GetOption1")) AppendItems(format, *amount, next);
    AppendText(format, kEntryLimitLabel, kLabelColor, next);
    if (CZelVariant* limit = PieceOf(pieces, "GetOption2")) AppendItems(format, *limit, next);
    AppendText(format, "\n", kLabelColor, next);
    // The description's first item holds the rule's icon and text.
    if (CZelVariant* description = PieceOf(pieces, "GetOptionDescription"))
        if (description->HasChild("0")) AppendItems(format, *description->Child("0"), next);
    return format;
}

void RoomPanelFormat::AppendItems(CZelVariant& format, CZelVariant& items, int& next) {
    // Copying stops at the first missing index, so items 0, 1 and 3 copy only 0 and 1.
    for (int index = 0;; ++index) {
        const std::string key = std::to_string(index);
        if (!items.HasChild(key.c_str())) break;
        *format.Child(std::to_string(next++).c_str()) = *items.Child(key.c_str());
    }
}

void RoomPanelFormat::AppendText(CZelVariant& format, const char* text, COLORREF color, int& next) {
    CZelVariant* item = format.Child(std::to_string(next++).c_str());
    item->Child("type")->SetString("TEXT");
    item->Child("text")->SetString(text);
    item->Child("textcolor")->SetPtr(static_cast<ULONG_PTR>(color));
}
