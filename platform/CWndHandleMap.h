// The framework's map from window handles to window objects: permanent
// entries for objects that own their window (Attach), and temporary objects
// made by CWnd::FromHandle for windows without one, kept per thread until
// that thread is idle or ends.
#pragma once

#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/WinTypes.h"

class CWnd;

class CWndHandleMap {
public:
    CWndHandleMap();
    CWndHandleMap(const CWndHandleMap&) = delete;
    CWndHandleMap& operator=(const CWndHandleMap&) = delete;

    CWnd* LookupPermanent(HWND window) const;
    // False when another object already owns the handle.
    bool SetPermanent(HWND window, CWnd* object);
    // Removes the entry when it is `object`'s.
    void RemovePermanent(HWND window, CWnd* object);

    // The thread's temporary object for a window, made when it has none.
    // Objects are made by the binary that built this map (through a
    // function it stored), so their code outlives any module that asked.
    CWnd* FindOrMakeTemporary(HWND window, DWORD threadId);
    // Deletes the temporary objects of a thread.
    void DeleteTemporaries(DWORD threadId);

private:
    struct TemporaryKey {
        HWND window;
        DWORD threadId;
        bool operator==(const TemporaryKey& other) const {
            return window == other.window && threadId == other.threadId;
        }
    };
    struct TemporaryKeyHash {
        size_t operator()(const TemporaryKey& key) const {
            return std::hash<HWND>()(key.window) ^ (static_cast<size_t>(key.threadId) << 1);
        }
    };

    CWnd* (*m_makeTemporary)(HWND window);
    mutable std::mutex m_mutex;
    std::unordered_map<HWND, CWnd*> m_permanent;
    std::unordered_map<TemporaryKey, CWnd*, TemporaryKeyHash> m_temporary;
};
