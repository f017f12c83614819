// Item key -> position of the room in a sort's room table. Looked up twice
// per comparison, so it is a flat table: indexed directly by the key when
// the keys lie within a few times their count of each other (the common
// case: keys are row numbers or room ids), else an open-addressing hash.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/WinTypes.h"

class RoomKeyIndex {
public:
    static constexpr uint32_t kNone = UINT32_MAX;

    // Builds the index over `keys`; key i gets position i. Keys are distinct.
    void Build(const std::vector<LPARAM>& keys) {
        m_direct.clear();
        m_slots.clear();
        m_base = 0;
        m_mask = 0;
        m_shift = 60;
        if (keys.empty()) return;
        LPARAM low = keys.front(), high = keys.front();
        for (LPARAM key : keys) {
            if (key < low) low = key;
            if (key > high) high = key;
        }
        // Span in unsigned arithmetic: keys may cover the whole LPARAM range.
        uint64_t span = static_cast<uint64_t>(high) - static_cast<uint64_t>(low);
        if (span < 4 * static_cast<uint64_t>(keys.size()) + 64) {
            BuildDirect(keys, low, static_cast<size_t>(span) + 1);
        } else {
            BuildHashed(keys);
        }
    }

    uint32_t Find(LPARAM key) const {
        if (!m_direct.empty()) {
            uint64_t offset = static_cast<uint64_t>(key) - static_cast<uint64_t>(m_base);
            return offset < m_direct.size() ? m_direct[static_cast<size_t>(offset)] : kNone;
        }
        if (m_slots.empty()) return kNone;
        for (size_t i = Hash(key); ; i = (i + 1) & m_mask) {
            const Slot& slot = m_slots[i];
            if (slot.position == kNone || slot.key == key) return slot.position;
        }
    }

private:
    struct Slot {
        LPARAM key = 0;
        uint32_t position = kNone;
    };

    void BuildDirect(const std::vector<LPARAM>& keys, LPARAM low, size_t size) {
        m_base = low;
        m_direct.assign(size, kNone);
        for (size_t i = 0; i < keys.size(); ++i)
            m_direct[static_cast<size_t>(static_cast<uint64_t>(keys[i]) - static_cast<uint64_t>(low))] =
                static_cast<uint32_t>(i);
    }

    void BuildHashed(const std::vector<LPARAM>& keys) {
        size_t capacity = 16;
        m_shift = 60;
        while (capacity < 2 * keys.size()) {  // at most half full: short probes, always a free slot
            capacity *= 2;
            --m_shift;
        }
        m_slots.assign(capacity, Slot());
        m_mask = capacity - 1;
        for (size_t i = 0; i < keys.size(); ++i) {
            size_t at = Hash(keys[i]);
            while (m_slots[at].position != kNone) at = (at + 1) & m_mask;
            m_slots[at] = Slot{keys[i], static_cast<uint32_t>(i)};
        }
    }

    // Multiplicative hashing: the top bits of the product, which depend on
    // every bit of the key (aligned or strided keys spread too).
    size_t Hash(LPARAM key) const {
        return static_cast<size_t>((static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull) >> m_shift);
    }

    std::vector<uint32_t> m_direct;
    LPARAM m_base = 0;
    std::vector<Slot> m_slots;
    size_t m_mask = 0;
    unsigned m_shift = 60;
};
