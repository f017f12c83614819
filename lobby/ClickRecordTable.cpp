/*
 * Merges click records keyed by channel serial. A record for a channel already held adds its
 * counters into the first stored match; a record for a new channel is appended.
 */
#include "lobby/ClickRecordTable.h"

#include <algorithm>

void ClickRecordTable::Add(const ClickRecord& clicks) {
    auto stored = std::find_if(m_records.begin(), m_records.end(), [&](const ClickRecord& record) {
        return record.channelSerial == clicks.channelSerial;
    });
    if (stored != m_records.end()) {
        // Summed in 64 bits and clamped, so no pair of counters overflows.
        for (int code = 0; code < ClickRecord::kCodeCount; ++code) {
            LONGLONG sum = static_cast<LONGLONG>(stored->counters[code]) + clicks.counters[code];
            stored->counters[code] = static_cast<LONG>(std::clamp<LONGLONG>(sum, 0, ClickRecord::kMaxClicks));
        }
    } else {
        m_records.push_back(clicks);
    }
    // Every stored record is clamped, so a newly appended record's counters also end within
    // 0..999.
    for (ClickRecord& record : m_records) record.Clamp();
}
