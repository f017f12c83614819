#include "host/ContainerXmlUISystem.h"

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
    if (const char* parentName = ChildText(in, "parent")) {
        // A parent that was asked for and is not there is a failure, not a
        // top-level window.
        parent = FindLiveWindow(parentName);
        if (parent == nullptr) return AnswerAddress(out, nullptr);
    }
    XmlWnd* window = ui->CreateWindow(name, parent);
    return AnswerAddress(out, window != nullptr ? window->GetWnd() : nullptr);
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
