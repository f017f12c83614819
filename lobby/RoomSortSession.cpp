/*
 * Keeps one running session, owned through Running and mirrored in the static s_running pointer.
 * For reuses it while every input field is equal and otherwise replaces it. The constructor picks
 * the comparison rule from the kind and the direction from toggle, then builds the room table from
 * the collection. SortItem and AffordableLimit each ask the host once per session and keep the
 * answer.
 */
#include "lobby/RoomSortSession.h"

#include "action/CallElement.h"
#include "lobby/RoomSortComparer.h"

namespace {

// Owner of the running session; RoomSortSession::s_running is its address.
std::shared_ptr<RoomSortSession>& Running() {
    static std::shared_ptr<RoomSortSession> session;
    return session;
}

}  // namespace

bool RoomSortSession::Inputs::operator==(const Inputs& other) const {
    // Every field counts, so a new parameters address or a different sort target starts a new
    // session.
    return params == other.params && collection == other.collection && kind == other.kind &&
           toggle == other.toggle && lastRoomId == other.lastRoomId && sortTarget == other.sortTarget;
}

RoomSortSession::RoomSortSession(const Inputs& inputs)
    : m_inputs(inputs), m_address(reinterpret_cast<LPARAM>(inputs.params)) {
    switch (inputs.kind) {
    case RoomSortComparer::kBetAmount:
    case RoomSortComparer::kLimitIndex:
    case RoomSortComparer::kPriority:
    case RoomSortComparer::kUserCount:
    case RoomSortComparer::kStartup: m_rule = Rule::Key; break;
    case RoomSortComparer::kEntryMoney: m_rule = Rule::KeyEitherDirection; break;
    case RoomSortComparer::kTitle: m_rule = Rule::Title; break;
    default: m_rule = Rule::None; break;  // kind 1 and unknown kinds: all equal
    }
    // Only toggle 0 reverses; any other value keeps the natural order.
    m_reverse = inputs.toggle == 0;
    m_rooms.Build(inputs.collection, inputs.kind, inputs.lastRoomId);
}

std::shared_ptr<RoomSortSession> RoomSortSession::For(const Inputs& inputs) {
    std::shared_ptr<RoomSortSession>& running = Running();
    if (!running || !(running->m_inputs == inputs)) {
        // s_running is cleared too, so it is null while the new session's table is being built.
        running.reset();  // the old table goes before the new one is built
        s_running = nullptr;
        running = std::shared_ptr<RoomSortSession>(new RoomSortSession(inputs));
        s_running = running.get();
    }
    return running;
}

void RoomSortSession::End() {
    Running().reset();
    s_running = nullptr;
}

CZelVariant& RoomSortSession::SortItem() {
    if (!m_hasSortItem) {
        CZelVariant answer;
        CallElement("ContainerNetworkInfo", "GetCHSInfo", nullptr, &answer);
        CZelVariant serial;  // a copy: the record may be the host's own
        // With no "CSN" the serial stays empty and is sent empty.
        if (CZelVariant* channelSerial = RoomOptions::FindChild(RoomSortComparer::ChannelInfo(answer), "CSN"))
            serial = *channelSerial;
        CallElement("ContainerGameOptionConfig", "GetSortItem", &serial, &m_sortItem);
        m_hasSortItem = true;
    }
    return m_sortItem;
}

LONG RoomSortSession::AffordableLimit() {
    if (!m_hasAffordableLimit) {
        // The call's return value is taken as the limit; it is sent no input and gives no output
        // variant.
        m_affordableLimit = CallElement("ContainerGameOptionConfig", "GetLimitIndexByHaveMoney", nullptr, nullptr);
        m_hasAffordableLimit = true;
    }
    return m_affordableLimit;
}
