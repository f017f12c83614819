#include "host/ContainerXmlUISystem.h"

#include <cstdint>

#include "action/CallElement.h"
#include "platform/CWnd.h"
#include "xmlui/XmlUISystem.h"
#include "xmlui/XmlWnd.h"

namespace {

// The text of a child of the input, or null when the input or the child is
// missing; reading does not add the child.
const char* ChildText(CZelVariant* in, const char* name) {
    if (in == nullptr || !in->HasChild(name)) return nullptr;
    return in->Child(name)->GetString();
}

// Marks a modal result that no modal run wrote.
constexpr INT_PTR kNoModalRun = INTPTR_MIN;

// The window object at `address` among the live windows of `top` and its
// descendants, found without reading the address.
CWnd* FindWindowObject(HWND top, ULONG_PTR address) {
    for (HWND window = top; window != nullptr; window = ::GetWindow(window, GW_HWNDNEXT)) {
        if (reinterpret_cast<ULONG_PTR>(CWnd::FromHandlePermanent(window)) == address)
            return CWnd::FromHandlePermanent(window);
        if (CWnd* found = FindWindowObject(::GetWindow(window, GW_CHILD), address)) return found;
    }
    return nullptr;
}

// The window an address names: a window handle, or the address of a live
// window object. Null for anything else.
CWnd* WindowAt(ULONG_PTR address) {
    if (address == 0) return nullptr;
    auto handle = reinterpret_cast<HWND>(address);
    if (::IsWindow(handle)) return CWnd::FromHandle(handle);
    return FindWindowObject(::GetWindow(::GetDesktopWindow(), GW_CHILD), address);
}

// Reads the optional `parent` of a request: a full name (text), or a window
// object's or window handle's address (0: none). False when a parent was
// asked for and is not a live window.
bool ReadParent(CZelVariant* in, CWnd*& parent) {
    parent = nullptr;
    if (in == nullptr || !in->HasChild("parent")) return true;
    CZelVariant* value = in->Child("parent");
    if (value->GetType() == VT_EMPTY) return true;
    if (value->GetType() == VT_BSTR) {
        parent = ContainerXmlUISystem::FindLiveWindow(value->GetString());
        return parent != nullptr;
    }
    const ULONG_PTR address = value->GetPtr();
    if (address == 0) return true;
    parent = WindowAt(address);
    return parent != nullptr;
}

}  // namespace

ContainerXmlUISystem::ContainerXmlUISystem() {
    RegisterMethod("GetXmlUISystem", &ContainerXmlUISystem::GetXmlUISystem);
    RegisterMethod("CreateWnd", &ContainerXmlUISystem::CreateWnd);
    RegisterMethod("FindWindow", &ContainerXmlUISystem::FindWindow);
    RegisterMethod("ShowWindow", &ContainerXmlUISystem::ShowWindow);
}

CWnd* ContainerXmlUISystem::FindLiveWindow(const char* fullName) {
    if (fullName == nullptr || *fullName == '\0') return nullptr;
    XmlUISystem* ui = XmlUISystem::GetInstance();
    if (ui == nullptr) return nullptr;
    CWnd* window = ui->FindWindow(fullName, nullptr);
    return window != nullptr && ::IsWindow(window->GetSafeHwnd()) ? window : nullptr;
}

LONG ContainerXmlUISystem::GetXmlUISystem(CZelVariant*, CZelVariant* out) {
    return AnswerAddress(out, XmlUISystem::GetInstance());
}

LONG ContainerXmlUISystem::CreateWnd(CZelVariant* in, CZelVariant* out) {
    const char* name = ChildText(in, "name");
    XmlUISystem* ui = XmlUISystem::GetInstance();
    if (name == nullptr || *name == '\0' || ui == nullptr) return AnswerAddress(out, nullptr);
    CWnd* parent = nullptr;
    // A parent that was asked for and is not there is a failure, not a
    // top-level window.
    if (!ReadParent(in, parent)) return AnswerAddress(out, nullptr);
    // A window of the name that is open already is the answer: asking
    // twice does not make a second one.
    if (CWnd* open = FindLiveWindow(name)) return AnswerAddress(out, open);
    INT_PTR modal = kNoModalRun;
    XmlWnd* window = ui->CreateWindow(name, parent, &modal);
    if (modal == kNoModalRun) return AnswerAddress(out, window != nullptr ? window->GetWnd() : nullptr);
    // A modal dialog ran its loop here and is gone.
    AnswerAddress(out, nullptr);
    return static_cast<LONG>(modal);
}

LONG ContainerXmlUISystem::FindWindow(CZelVariant* in, CZelVariant* out) {
    return AnswerAddress(out, FindLiveWindow(ChildText(in, "name")));
}

LONG ContainerXmlUISystem::ShowWindow(CZelVariant* in, CZelVariant*) {
    CWnd* window = FindLiveWindow(ChildText(in, "name"));
    if (window == nullptr) return 0;
    const LONG command = in->HasChild("cmdshow") ? in->Child("cmdshow")->GetInt() : SW_HIDE;
    window->ShowWindow(command);
    return 1;
}
