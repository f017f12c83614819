// The module's exported entry points. Linked into each module binary; the
// host reaches them through GetProcAddress only.
#include "action/ActionExports.h"

#include "action/ActionFactory.h"

TETRAD_EXPORT ActionFactory* AfxCreateActionFactory() {
    ActionFactory* factory = ActionFactory::GetInstance();
    if (factory != nullptr) factory->RecreateApp();
    return factory;
}

TETRAD_EXPORT BOOL AfxEnumActionElement(PFN_ActionElementEnum callback, ULONG_PTR userValue) {
    ActionFactory* factory = ActionFactory::GetInstance();
    if (factory == nullptr || callback == nullptr) return TRUE;
    factory->ForEachElementName([&](const char* name) { callback(name, userValue); });
    return TRUE;
}

TETRAD_EXPORT void AfxReleaseActionFactory() { ActionFactory::Release(); }
