/*
 * Keeps the host's directory of modules. AddModule lists, under each lower-cased element name, the
 * modules that offer it in the order entered. FindModule picks one module from that list.
 * ConnectModule then turns the module handle into its factory and caches the result, so each
 * module's export is called at most once while it stays connected.
 */
#include "action/ActionModuleTable.h"

#include "action/ActionExports.h"
#include "action/ActionFactory.h"
#include "platform/LibraryLoader.h"

namespace {

CString LowerName(const char* name) {
    CString key(name);
    key.MakeLower();
    return key;
}

}  // namespace

// The constructor arguments are block sizes. InitHashTable sets the bucket counts: 100 for element
// names, 17 for module handles.
ActionModuleTable::ActionModuleTable() : m_modulesByElement(10), m_factoriesByModule(10) {
    m_modulesByElement.InitHashTable(100);
    m_factoriesByModule.InitHashTable(17);
}

ActionModuleTable::~ActionModuleTable() = default;

void ActionModuleTable::AddModule(const char* element, HMODULE module, const char* moduleName) {
    CString key = LowerName(element);
    ModuleListPtr list;
    if (!m_modulesByElement.Lookup(key, list)) {
        list = ModuleListPtr(new (std::nothrow) ModuleList);
        if (!list) return;
        m_modulesByElement.SetAt(key, list);
    }
    list->AddTail(_st_MODULEINFO{module, LowerName(moduleName)});
}

void ActionModuleTable::AddFactory(HMODULE module, ActionFactory* factory) {
    m_factoriesByModule.SetAt(module, factory);
}

HMODULE ActionModuleTable::FindModule(const char* moduleName, const char* element) {
    ModuleListPtr list;
    // An unknown element, or one whose list is empty, yields null. ConnectModule then answers null
    // for it.
    if (!m_modulesByElement.Lookup(LowerName(element), list) || list->IsEmpty()) return nullptr;
    CString wanted = LowerName(moduleName);
    if (!wanted.IsEmpty()) {
        POSITION pos = list->GetHeadPosition();
        while (pos != nullptr) {
            const _st_MODULEINFO& info = list->GetNext(pos);
            if (info.strModuleName == wanted) return info.hModule;
        }
    }
    // This line is reached when no name was given or no entry matched. For example, asking "Other"
    // for an element entered from "host" and then "plugin" returns the "host" module.
    return list->GetHead().hModule;
}

ActionFactory* ActionModuleTable::ConnectModule(HMODULE module) {
    if (module == nullptr) return nullptr;
    ActionFactory* factory = nullptr;
    // A factory entered through AddFactory, or one connected earlier, is returned without calling
    // the export again.
    if (m_factoriesByModule.Lookup(module, factory)) return factory;
    auto create = reinterpret_cast<PFN_AfxCreateActionFactory>(GetProcAddress(module, "AfxCreateActionFactory"));
    if (create == nullptr) return nullptr;
    factory = create();
    if (factory == nullptr) return nullptr;
    // The new factory is told its module and this directory before it is cached. That lets its own
    // calls by name reach the host.
    factory->SetModule(module);
    factory->SetModuleDirectory(m_manager);
    m_factoriesByModule.SetAt(module, factory);
    return factory;
}
