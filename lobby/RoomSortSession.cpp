#include "lobby/RoomSortSession.h"

#include "action/CallElement.h"
#include "lobby/RoomRecord.h"
#include "lobby/RoomSortComparer.h"

namespace {

// The user-interface thread runs every sort; at most one is running.
std::shared_ptr<RoomSortSession>& Running() {
    static std::shared_ptr<RoomSortSession> session;
    return session;
}

}  // namespace

bool RoomSortSession::Inputs::operator==(const Inputs& other) const {
    return params == other.params && collection == other.collection && kind == other.kind &&
           toggle == other.toggle && lastRoomId == other.lastRoomId && sortTarget == other.sortTarget;
}

std::shared_ptr<RoomSortSession> RoomSortSession::For(const Inputs& inputs) {
    std::shared_ptr<RoomSortSession>& running = Running();
    if (!running || !(running->m_inputs == inputs)) {
        running = std::make_shared<RoomSortSession>();
        running->m_inputs = inputs;
    }
    return running;
}

void RoomSortSession::End() { Running().reset(); }

RoomSortSession::TextEntry& RoomSortSession::EntryOf(LPARAM key, const RoomRecord& room) {
    RoomEntry& known = m_rooms[key];
    if (known.record != &room || known.entry == nullptr || *known.text != room.optionText.str()) {
        known.record = &room;
        known.entry = &EntryOfText(room.optionText, known.text);
    }
    return *known.entry;
}

RoomSortSession::TextEntry& RoomSortSession::EntryOfText(const CString& optionText, const std::string*& key) {
    auto found = m_texts.try_emplace(optionText.str());
    std::unique_ptr<TextEntry>& slot = found.first->second;
    if (!slot) {
        slot = std::make_unique<TextEntry>();
        slot->options.Parse(optionText);
        slot->betAmount = slot->options.Number("AM");
        slot->limitIndex = slot->options.Number("LEM");
    }
    key = &found.first->first;
    return *slot;
}

CZelVariant& RoomSortSession::SortItem() {
    if (!m_hasSortItem) {
        CZelVariant answer;
        CallElement("ContainerNetworkInfo", "GetCHSInfo", nullptr, &answer);
        CZelVariant serial;  // a copy: the record may be the host's own
        if (CZelVariant* channelSerial = RoomOptions::FindChild(RoomSortComparer::ChannelInfo(answer), "CSN"))
            serial = *channelSerial;
        CallElement("ContainerGameOptionConfig", "GetSortItem", &serial, &m_sortItem);
        m_hasSortItem = true;
    }
    return m_sortItem;
}
