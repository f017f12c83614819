// Loads arbitrary bytes as a menu file and walks every menu it registered.
// Every entry hangs under the node that holds it, one level deeper; an item
// holds nothing; a named entry is called after its parent's full name and
// numbered by that name; no menu stands below the top.
#include <tinyxml.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/GuardedDocument.h"
#include "xmlui/XmlIDGenerator.h"
#include "xmlui/XmlMenuSystem.h"
#include "xmlui/XmlScript.h"
#include "xmlui/XmlScriptSystem.h"

namespace {

void Walk(const XmlMenuDescriptor& node) {
    if (!node.GetName().IsEmpty() && node.GetID() != XmlIDGenerator::GetInstance()->FindID(node.GetFullName()))
        std::abort();
    if (node.GetKind() == XmlMenuDescriptor::Item && !node.GetChildren().empty()) std::abort();
    for (const CZelPtr<XmlMenuDescriptor>& child : node.GetChildren()) {
        if (!child || child->GetParent() != &node || child->GetDepth() != node.GetDepth() + 1) std::abort();
        if (child->GetKind() == XmlMenuDescriptor::Menu) std::abort();
        if (!child->GetName().IsEmpty() && !node.GetFullName().IsEmpty()) {
            const std::string expected = node.GetFullName().str() + "." + child->GetName().str();
            if (child->GetFullName().str() != expected) std::abort();
        }
        Walk(*child);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 32768) return 0;
    static XmlScript* framework = XmlScript::GetInstance();
    (void)framework;
    XmlMenuSystem::Release();
    XmlIDGenerator::Release();
    const char* text = reinterpret_cast<const char*>(data);
    XmlScriptSystem::GetInstance()->LoadText("menus.xml", text, size);

    // The menus by the names of the file's top-level elements.
    TiXmlDocument document;
    if (!ParseGuarded(document, text, size)) return 0;
    const TiXmlElement* root = document.RootElement();
    for (const TiXmlElement* e = root ? root->FirstChildElement() : nullptr; e; e = e->NextSiblingElement()) {
        const char* name = e->Attribute("name");
        XmlMenuSystem::MenuPtr menu = XmlMenuSystem::GetInstance()->GetMenu(name);
        if (!menu) continue;
        if (menu->GetKind() != XmlMenuDescriptor::Menu || menu->GetParent() != nullptr) std::abort();
        Walk(*menu);
    }
    return 0;
}
