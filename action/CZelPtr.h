// Shared, reference-counted owning pointer. The count is readable because
// the factory decides from it whether anybody else still holds an element.
// Copies of one pointer may be made and released on different threads (an
// element called by name from a worker while the window thread holds it), so
// the count is atomic; one CZelPtr object itself is not meant to be changed
// by two threads at once.
#pragma once

#include <atomic>
#include <new>

#include "platform/WinTypes.h"

template <class T>
class CZelPtr {
public:
    CZelPtr() = default;
    // Wraps a raw pointer; the count starts at 1. owns = 0 never deletes it.
    explicit CZelPtr(T* object, int owns = 1) : m_object(object), m_owns(owns) {
        if (m_object == nullptr) return;
        m_count = new (std::nothrow) Count(1);
        if (m_count == nullptr) {
            if (m_owns) delete m_object;
            m_object = nullptr;
        }
    }
    CZelPtr(const CZelPtr& other) : m_object(other.m_object), m_count(other.m_count), m_owns(other.m_owns) {
        if (m_count) m_count->fetch_add(1, std::memory_order_relaxed);
    }
    CZelPtr& operator=(const CZelPtr& other) {
        if (m_count == other.m_count) return *this;
        CZelPtr copy(other);
        Swap(copy);
        return *this;
    }
    virtual ~CZelPtr() { Release(); }

    void Release() {
        T* object = m_object;
        Count* count = m_count;
        m_object = nullptr;
        m_count = nullptr;
        // acq_rel: every holder's last use of the object happens before the
        // one that drops the count to 0 destroys it.
        if (count == nullptr || count->fetch_sub(1, std::memory_order_acq_rel) != 1) return;
        delete count;
        if (m_owns) delete object;
    }

    T* Get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    bool IsNull() const { return m_object == nullptr; }
    LONG GetRefCount() const { return m_count ? m_count->load(std::memory_order_acquire) : 0; }

    friend bool operator==(const CZelPtr& a, const CZelPtr& b) { return a.m_object == b.m_object; }

private:
    void Swap(CZelPtr& other) {
        T* object = m_object;
        Count* count = m_count;
        int owns = m_owns;
        m_object = other.m_object;
        m_count = other.m_count;
        m_owns = other.m_owns;
        other.m_object = object;
        other.m_count = count;
        other.m_owns = owns;
    }

    // The shared 32-bit use count; same size and alignment as a plain LONG.
    using Count = std::atomic<LONG>;
    static_assert(sizeof(Count) == sizeof(LONG) && Count::is_always_lock_free);

    T* m_object = nullptr;
    Count* m_count = nullptr;
    int m_owns = 1;
};
