// The host's module directory, as every connected factory sees it: a lock
// held for a whole call by name and the table of loaded modules.
#pragma once

#include "platform/CriticalSection.h"

class ActionModuleTable;

class ActionModuleManager {
public:
    ActionModuleManager() { InitializeCriticalSection(&m_lock); }
    ~ActionModuleManager() { DeleteCriticalSection(&m_lock); }
    ActionModuleManager(const ActionModuleManager&) = delete;
    ActionModuleManager& operator=(const ActionModuleManager&) = delete;

    CRITICAL_SECTION m_lock;
    ActionModuleTable* m_table = nullptr;
};
