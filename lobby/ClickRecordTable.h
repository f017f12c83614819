// The click records of the running session, one per channel in the order in
// which the channels got their first click. Kept in memory only.
#pragma once

#include <vector>

#include "lobby/ClickRecord.h"

class ClickRecordTable {
public:
    // Adds the counters of `clicks` into the stored record of the same
    // channel (whose header stays), or stores `clicks` as a new record at
    // the end; then clamps every counter of every record.
    void Add(const ClickRecord& clicks);

    const std::vector<ClickRecord>& Records() const { return m_records; }

private:
    std::vector<ClickRecord> m_records;
};
