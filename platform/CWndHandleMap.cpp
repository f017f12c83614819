/*
 * Keeps two maps behind one mutex: permanent handle-to-object entries, and temporary objects keyed
 * by window and thread that are made on demand through a stored factory pointer. SetPermanent and
 * RemovePermanent only act for the object already registered, or for a free handle.
 * DeleteTemporaries gathers one thread's temporaries under the lock and destroys them after
 * releasing it.
 */
#include "platform/CWndHandleMap.h"

#include "platform/CWnd.h"

namespace {

// The default factory; the object is tied to the window only through m_hWnd.
CWnd* MakeTemporary(HWND window) {
    auto* temporary = new CWnd;
    temporary->m_hWnd = window;
    return temporary;
}

}  // namespace

CWndHandleMap::CWndHandleMap() : m_makeTemporary(&MakeTemporary) {}

CWnd* CWndHandleMap::LookupPermanent(HWND window) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_permanent.find(window);
    return found == m_permanent.end() ? nullptr : found->second;
}

bool CWndHandleMap::SetPermanent(HWND window, CWnd* object) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto inserted = m_permanent.emplace(window, object);
    // True for a new entry or when this same object is already registered; a different owner
    // leaves the map unchanged and gives false.
    return inserted.second || inserted.first->second == object;
}

void CWndHandleMap::RemovePermanent(HWND window, CWnd* object) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_permanent.find(window);
    if (found != m_permanent.end() && found->second == object) m_permanent.erase(found);
}

CWnd* CWndHandleMap::FindOrMakeTemporary(HWND window, DWORD threadId) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // operator[] inserts a null slot for a new pair, so one lookup both finds and reserves; the
    // same window seen on two threads gets two objects.
    CWnd*& temporary = m_temporary[TemporaryKey{window, threadId}];
    if (temporary == nullptr) temporary = m_makeTemporary(window);
    return temporary;
}

void CWndHandleMap::DeleteTemporaries(DWORD threadId) {
    std::vector<CWnd*> doomed;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto entry = m_temporary.begin(); entry != m_temporary.end();) {
            if (entry->first.threadId != threadId) {
                ++entry;
                continue;
            }
            doomed.push_back(entry->second);
            // erase returns the next entry, so the loop advances without ++entry here.
            entry = m_temporary.erase(entry);
        }
    }
    // A temporary object never owned its window: it lets go of the handle
    // before it goes, so that its destructor leaves the window alone.
    for (CWnd* object : doomed) {
        object->m_hWnd = nullptr;
        delete object;
    }
}
