#include "xmlui/XmlUISystem.h"

#include <algorithm>

#include "xmlui/XmlCommandHandler.h"

namespace {

constexpr UINT kBuckets = 100;

}  // namespace

XmlUISystem::XmlUISystem() {
    m_descriptors.InitHashTable(kBuckets);
    m_windows.InitHashTable(kBuckets);
}

LONG XmlUISystem::AddDescriptor(const DescriptorPtr& descriptor) {
    if (!descriptor || !descriptor->IsValid() || descriptor->GetFullName().IsEmpty()) return 0;
    m_descriptors.SetAt(descriptor->GetFullName(), descriptor);
    return 1;
}

XmlUISystem::DescriptorPtr XmlUISystem::GetDescriptor(const char* fullName) const {
    DescriptorPtr descriptor;
    if (fullName != nullptr) m_descriptors.Lookup(fullName, descriptor);
    return descriptor;
}

LONG XmlUISystem::RegisterWindow(const char* fullName, CWnd* window, CWnd* parent) {
    if (fullName == nullptr || *fullName == '\0' || window == nullptr) return 0;
    WindowList& list = m_windows[fullName];
    auto found = std::find_if(list.begin(), list.end(), [window](const WindowEntry& e) { return e.window == window; });
    if (found != list.end())
        found->parent = parent;
    else
        list.push_back(WindowEntry{window, parent});
    return 1;
}

LONG XmlUISystem::UnregisterWindow(const char* fullName, CWnd* window) {
    if (fullName == nullptr || window == nullptr) return 0;
    WindowList* list = m_windows.PLookup(fullName);
    if (list == nullptr) return 0;
    auto found = std::find_if(list->begin(), list->end(), [window](const WindowEntry& e) { return e.window == window; });
    if (found == list->end()) return 0;
    list->erase(found);
    if (list->empty()) m_windows.RemoveKey(fullName);
    return 1;
}

CWnd* XmlUISystem::FindWindow(const char* fullName, CWnd* parent) const {
    WindowList list;
    if (fullName == nullptr || !m_windows.Lookup(fullName, list) || list.empty()) return nullptr;
    for (const WindowEntry& entry : list)
        if (entry.parent == parent) return entry.window;
    return list.back().window;
}

std::vector<CWnd*> XmlUISystem::GetWindows(const char* fullName) const {
    std::vector<CWnd*> windows;
    WindowList list;
    if (fullName == nullptr || !m_windows.Lookup(fullName, list)) return windows;
    for (const WindowEntry& entry : list) windows.push_back(entry.window);
    return windows;
}

LONG XmlUISystem::ExecuteCommand(const XmlCommand& command, CWnd* window, WPARAM wParam, LPARAM lParam) const {
    return m_commandHandler ? m_commandHandler->Execute(command, window, wParam, lParam) : 0;
}

RECT XmlUISystem::PlaceInParent(const RECT& parentClient, const XmlDescriptor& descriptor) {
    if (!descriptor.IsValid()) return RECT{parentClient.left, parentClient.top, parentClient.left, parentClient.top};
    const XmlDescriptorProperty& property = *descriptor.GetProperty();
    return property.m_coord.PlaceIn(parentClient, property.m_align);
}
