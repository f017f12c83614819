#include "platform/IconTable.h"

IconTable& IconTable::Get() {
    // Never destroyed: handles may be used until the very end of the process.
    static IconTable* table = new IconTable;
    return *table;
}

HICON IconTable::Add(IconImage icon) { return m_icons.Add(std::move(icon)); }

bool IconTable::Remove(HICON icon) {
    IconImage found;
    if (!m_icons.Find(icon, &found) || found.shared) return false;
    return m_icons.Remove(icon);
}
