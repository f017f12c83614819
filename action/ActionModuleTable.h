// The table of loaded modules: which modules offer each element name, and
// the factories connected so far, keyed by module handle.
#pragma once

#include "action/CZelPtr.h"
#include "platform/CList.h"
#include "platform/CMap.h"
#include "platform/CString.h"

class ActionFactory;
class ActionModuleManager;

struct _st_MODULEINFO {
    HMODULE hModule = nullptr;
    CString strModuleName;  // lower-case
};

class ActionModuleTable {
public:
    using ModuleList = CList<_st_MODULEINFO, const _st_MODULEINFO&>;
    using ModuleListPtr = CZelPtr<ModuleList>;

    ActionModuleTable();
    ~ActionModuleTable();
    ActionModuleTable(const ActionModuleTable&) = delete;
    ActionModuleTable& operator=(const ActionModuleTable&) = delete;

    // Enters a module as one that offers an element (appended after the
    // modules already entered for that name).
    void AddModule(const char* element, HMODULE module, const char* moduleName);
    // A factory that is already connected (the host's own).
    void AddFactory(HMODULE module, ActionFactory* factory);

    // The module to call for an element: the first one entered, or the first
    // whose name equals `moduleName` (lower-cased, exact) when one is named.
    HMODULE FindModule(const char* moduleName, const char* element);
    // The module's factory, connecting it through its "AfxCreateActionFactory"
    // export on first use; null when that fails.
    ActionFactory* ConnectModule(HMODULE module);

    ActionModuleManager* m_manager = nullptr;
    CMap<CString, LPCSTR, ModuleListPtr, const ModuleListPtr&> m_modulesByElement;
    CMap<HMODULE, HMODULE, ActionFactory*, ActionFactory*> m_factoriesByModule;
};

inline bool operator==(const _st_MODULEINFO& a, const _st_MODULEINFO& b) {
    return a.hModule == b.hModule && a.strModuleName == b.strModuleName;
}
