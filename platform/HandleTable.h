// Objects of one kind behind the handles this binary hands out for them.
// Handles run from a first value by a fixed step and are never handed out
// twice, so a stale handle can never reach a newer object; 0 is never a
// handle, and once the range is spent no further handle is handed out.
// Every call takes the table's lock, so any thread may use the table.
#pragma once

#include <cstdint>
#include <limits>
#include <mutex>
#include <type_traits>
#include <unordered_map>
#include <utility>

template <class Handle, class Object>
class HandleTable {
    static_assert(std::is_pointer_v<Handle> || std::is_unsigned_v<Handle>,
                  "handles are pointers or unsigned numbers");

public:
    HandleTable(std::uintptr_t first, std::uintptr_t step) : m_next(first), m_step(step) {}
    HandleTable(const HandleTable&) = delete;
    HandleTable& operator=(const HandleTable&) = delete;

    // A fresh handle for `object`; a null handle when the range is spent.
    Handle Add(Object object) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_spent || m_next == 0 || m_next > kLimit || m_step == 0) return Handle{};
        Handle handle = ToHandle(m_next);
        if (kLimit - m_next < m_step)
            m_spent = true;
        else
            m_next += m_step;
        m_objects.emplace(handle, std::move(object));
        return handle;
    }

    // Copies the object behind `handle` into `*object` (when not null);
    // false for a handle that is not in the table.
    bool Find(Handle handle, Object* object) const {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_objects.find(handle);
        if (found == m_objects.end()) return false;
        if (object != nullptr) *object = found->second;
        return true;
    }

    bool Contains(Handle handle) const { return Find(handle, nullptr); }

    // False for a handle that is not in the table.
    bool Remove(Handle handle) {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_objects.erase(handle) != 0;
    }

    // Removes the handle and moves its object into `*object` (when not
    // null) in one step, so of two threads taking the same handle exactly
    // one gets the object; false for a handle that is not in the table.
    bool Take(Handle handle, Object* object) {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_objects.find(handle);
        if (found == m_objects.end()) return false;
        if (object != nullptr) *object = std::move(found->second);
        m_objects.erase(found);
        return true;
    }

private:
    static constexpr std::uintptr_t kLimit = [] {
        if constexpr (std::is_pointer_v<Handle>)
            return std::numeric_limits<std::uintptr_t>::max();
        else
            return static_cast<std::uintptr_t>(std::numeric_limits<Handle>::max());
    }();

    static Handle ToHandle(std::uintptr_t value) {
        if constexpr (std::is_pointer_v<Handle>)
            return reinterpret_cast<Handle>(value);
        else
            return static_cast<Handle>(value);
    }

    mutable std::mutex m_mutex;
    std::unordered_map<Handle, Object> m_objects;
    std::uintptr_t m_next;
    const std::uintptr_t m_step;
    bool m_spent = false;
};
