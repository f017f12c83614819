#include "host/HostCustomWndFactory.h"

#include <vector>

#include "action/ActionFactory.h"
#include "action/ActionModuleManager.h"
#include "action/ActionModuleTable.h"
#include "platform/CWnd.h"

namespace {

INT_PTR CountOf(const ActionFactory::ElementListPtr& list) { return list ? list->GetCount() : 0; }

bool Contains(const ActionFactory::ElementListPtr& list, const ActionElement* element) {
    if (!list) return false;
    POSITION pos = list->GetHeadPosition();
    while (pos != nullptr)
        if (list->GetNext(pos).Get() == element) return true;
    return false;
}

}  // namespace

CWnd* HostCustomWndFactory::CreateCustomWnd(const char* name) {
    if (name == nullptr || *name == '\0') return nullptr;
    ActionModuleManager* directory = m_hostFactory.GetModuleDirectory();
    if (directory == nullptr || directory->m_table == nullptr) return nullptr;
    CCriticalSectionLock hold(&directory->m_lock);
    ActionModuleTable& table = *directory->m_table;
    ActionFactory* factory = table.ConnectModule(table.FindModule(nullptr, name));
    if (factory == nullptr) return nullptr;
    const INT_PTR before = CountOf(factory->GetInstances(name));
    ActionFactory::ElementListPtr list = factory->GetOrCreateInstances(name, 1);
    // The new instance is the last one; without one more, creation failed.
    if (CountOf(list) != before + 1) return nullptr;
    const CZelPtr<ActionElement> instance = list->GetTail();
    ActionElement* element = instance.Get();
    CWnd* window = element->GetWindow();
    if (window == nullptr) {
        factory->RemoveInstance(element);
        return nullptr;
    }
    m_made[window] = Made{factory, element, element->GetName().str(), instance};
    return window;
}

LONG HostCustomWndFactory::DestroyCustomWnd(CWnd* window) {
    auto found = m_made.find(window);
    if (found == m_made.end()) return 0;
    Made made = found->second;
    m_made.erase(found);
    if (IsAlive(made)) made.factory->RemoveInstance(made.element);
    // The last reference here deletes the object unless something still
    // holds it (a message of its bound window under way); the holder's
    // release deletes it then.
    made.hold.Release();
    return 1;
}

ActionElement* HostCustomWndFactory::FindElement(const CWnd* window) const {
    auto found = m_made.find(window);
    return found == m_made.end() ? nullptr : found->second.element;
}

bool HostCustomWndFactory::IsAlive(const Made& made) const {
    ActionModuleManager* directory = m_hostFactory.GetModuleDirectory();
    if (directory == nullptr || directory->m_table == nullptr) return false;
    bool connected = false;
    POSITION pos = directory->m_table->m_factoriesByModule.GetStartPosition();
    while (pos != nullptr && !connected) {
        HMODULE module = nullptr;
        ActionFactory* factory = nullptr;
        directory->m_table->m_factoriesByModule.GetNextAssoc(pos, module, factory);
        connected = factory == made.factory;
    }
    return connected && Contains(made.factory->GetInstances(made.name.c_str()), made.element);
}

void HostCustomWndFactory::DestroyWindows() {
    std::vector<HWND> open;
    // Every object made here is still held, so it may be read.
    for (const auto& [window, made] : m_made)
        if (::IsWindow(window->GetSafeHwnd())) open.push_back(window->GetSafeHwnd());
    // Each destroyed window hands its object back through DestroyCustomWnd.
    for (HWND handle : open)
        if (::IsWindow(handle)) ::DestroyWindow(handle);
    // Objects whose windows went without coming back go now, while their
    // modules' code is still loaded; a copy, as their ends may call back.
    std::unordered_map<const CWnd*, Made> rest;
    rest.swap(m_made);
    rest.clear();
}
