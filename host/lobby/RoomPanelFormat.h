// The room panel as one format description for the skin's format-drawing
// control: the answers of the panel element (RoomInfoPanel) laid one after
// the other. The room's title on the first line; the betting amount and
// the entry-money limit, each after its label, on the next; the betting
// rule's icon and description on the last. The panel element's items are
// copied as they come (texts with their colours, images with their files);
// the background is the skin's, in the frame the element picks.
#pragma once

#include "action/CZelVariant.h"
#include "lobby/RoomRecord.h"
#include "platform/WinGdiTypes.h"

class RoomPanelFormat {
public:
    static constexpr COLORREF kLabelColor = RGB(0xC8, 0xB0, 0x70);

    // The panel of `room` (asks the panel element through the host), and in
    // `backgroundCell` the frame of the panel's background image the element
    // gives for the room's state (0 when it gives none).
    static CZelVariant Build(const RoomRecord& room, LONG* backgroundCell = nullptr);

private:
    static void AppendItems(CZelVariant& format, CZelVariant& items, int& next);
    static void AppendText(CZelVariant& format, const char* text, COLORREF color, int& next);
};
