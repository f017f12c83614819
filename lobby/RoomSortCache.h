// What the comparison procedure learns during one sort: the parsed options
// and the kind-4 priority of each distinct option text. A sort of n rooms
// compares O(n log n) pairs, and asking the host to parse both rooms' options
// for every pair made a sort of 1,000 rooms cost tens of milliseconds; with
// the cache each text is parsed once per sort. The room list starts a new
// sort, and so empties the cache, whenever the host asks for the procedure
// ("GetSortProc"), and the cache never outlives the sort parameters it was
// filled for.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "lobby/RoomOptions.h"

class RoomSortCache {
public:
    // The cache of the sort running with these parameters; a different
    // parameters variant starts an empty cache.
    static RoomSortCache& For(const CZelVariant* params);
    // Forgets everything: a new sort begins.
    static void Reset();

    // The host's parse of `optionText`, parsed on first use in this sort.
    RoomOptions& Options(const CString& optionText);
    // The priority cached for `optionText`, or false.
    bool FindPriority(const CString& optionText, LONG& priority) const;
    void StorePriority(const CString& optionText, LONG priority);

private:
    const CZelVariant* m_params = nullptr;
    std::unordered_map<std::string, std::unique_ptr<RoomOptions>> m_options;
    std::unordered_map<std::string, LONG> m_priorities;
};
