// The icons and cursors of the process behind their handles (the window
// system's table, shared by host and module). Handles come
// from a range of their own and are never reused. Shared icons (LR_SHARED
// loads and the system's own icons and cursors) are found again by what was
// loaded, so the same load gives the same handle, and they live as long as
// the process.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include "platform/HandleTable.h"
#include "platform/IconImage.h"
#include "platform/WinTypes.h"

class IconTable {
public:
    static IconTable& Get();

    IconTable() = default;
    IconTable(const IconTable&) = delete;
    IconTable& operator=(const IconTable&) = delete;

    // A null handle once the range is spent.
    HICON Add(IconImage icon);
    // The shared icon known by `key` (what was loaded, how, at which size),
    // made by `make` on first use; null when `make` fails.
    template <class Make>
    HICON Shared(const std::string& key, Make make) {
        std::lock_guard<std::mutex> lock(m_sharedMutex);
        auto found = m_shared.find(key);
        if (found != m_shared.end()) return found->second;
        IconImage icon;
        if (!make(&icon)) return nullptr;
        icon.shared = true;
        HICON handle = Add(std::move(icon));
        if (handle != nullptr) m_shared.emplace(key, handle);
        return handle;
    }
    // A copy of the icon; false for an unknown handle.
    bool Find(HICON icon, IconImage* out) const { return m_icons.Find(icon, out); }
    bool Contains(HICON icon) const { return m_icons.Contains(icon); }
    // Destroys an icon that is not shared; false for an unknown or shared
    // one.
    bool Remove(HICON icon);

private:
    HandleTable<HICON, IconImage> m_icons{0x7C000004, 4};
    std::mutex m_sharedMutex;
    std::map<std::string, HICON> m_shared;
};
