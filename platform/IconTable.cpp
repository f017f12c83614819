#include "platform/IconTable.h"

#include "platform/WindowSystem.h"

// Part of the window system, so that host and module share one table, as
// they share windows: an icon a module loads can be held by a host window.
IconTable& IconTable::Get() { return WindowSystem::Get().Icons(); }

HICON IconTable::Add(IconImage icon) { return m_icons.Add(std::move(icon)); }

bool IconTable::Remove(HICON icon) {
    IconImage found;
    if (!m_icons.Find(icon, &found) || found.shared) return false;
    return m_icons.Remove(icon);
}
