/*
 * One process-wide cache is handed out by For, which empties it whenever a different parameters
 * variant is given. Options parses each distinct option text once, keyed by the text's contents,
 * and keeps the result. Priorities are stored by text through StorePriority and read back through
 * FindPriority.
 */
#include "lobby/RoomSortCache.h"

namespace {

// The user-interface thread runs every sort; one cache serves them all.
RoomSortCache& Instance() {
    static RoomSortCache cache;
    return cache;
}

}  // namespace

RoomSortCache& RoomSortCache::For(const CZelVariant* params) {
    RoomSortCache& cache = Instance();
    if (cache.m_params != params) {
        // Reset clears this same instance, including m_params, so the new parameters must be
        // recorded after it.
        Reset();
        cache.m_params = params;
    }
    return cache;
}

void RoomSortCache::Reset() {
    RoomSortCache& cache = Instance();
    cache.m_params = nullptr;
    cache.m_options.clear();
    cache.m_priorities.clear();
}

RoomOptions& RoomSortCache::Options(const CString& optionText) {
    // operator[] adds a null slot on the first sight of a text; a null slot means not parsed yet.
    std::unique_ptr<RoomOptions>& slot = m_options[optionText.str()];
    if (!slot) {
        slot = std::make_unique<RoomOptions>();
        slot->Parse(optionText);
    }
    return *slot;
}

bool RoomSortCache::FindPriority(const CString& optionText, LONG& priority) const {
    auto found = m_priorities.find(optionText.str());
    if (found == m_priorities.end()) return false;
    priority = found->second;
    return true;
}

void RoomSortCache::StorePriority(const CString& optionText, LONG priority) {
    m_priorities[optionText.str()] = priority;
}
