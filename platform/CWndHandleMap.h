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
    CWndHandleMap() = default;
    CWndHandleMap(const CWndHandleMap&) = delete;
    CWndHandleMap& operator=(const CWndHandleMap&) = delete;

    CWnd* LookupPermanent(HWND window) const;
    // False when another object already owns the handle.
    bool SetPermanent(HWND window, CWnd* object);
    // Removes the entry when it is `object`'s.
    void RemovePermanent(HWND window, CWnd* object);

    CWnd* LookupTemporary(HWND window, DWORD threadId) const;
    void AddTemporary(HWND window, DWORD threadId, CWnd* object);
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

    mutable std::mutex m_mutex;
    std::unordered_map<HWND, CWnd*> m_permanent;
    std::unordered_map<TemporaryKey, CWnd*, TemporaryKeyHash> m_temporary;
};
