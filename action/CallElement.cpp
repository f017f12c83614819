#include "action/CallElement.h"

#include "action/ActionFactory.h"
#include "action/ActionModuleManager.h"
#include "action/ActionModuleTable.h"

LONG CallElement(const char* element, const char* method, CZelVariant* in, CZelVariant* out, const char* module,
                 LONG broadcast, LONG targetId, LONG createAlways) {
    // Peek, never create: after the factory was released at unload a late
    // call must not leave a new, unconnected factory behind.
    ActionFactory* own = ActionFactory::PeekInstance();
    ActionModuleManager* manager = own ? own->GetModuleDirectory() : nullptr;
    if (manager == nullptr) return 0;

    CCriticalSectionLock hold(&manager->m_lock);
    ActionModuleTable* table = manager->m_table;
    if (table == nullptr) return E_FAIL;

    HMODULE target = table->FindModule(module, element);
    ActionFactory* factory = table->ConnectModule(target);
    if (factory != nullptr)
        return factory->Dispatch(element, method, in, out, broadcast, targetId, createAlways);

    // The diagnostic is built for a debugger's eyes only; nobody shows it.
    CString diagnostic;
    diagnostic.Format("[element : %s, method : %s] element not exist", element ? element : "",
                      method ? method : "");
    (void)diagnostic;
    return E_NOTIMPL;
}
