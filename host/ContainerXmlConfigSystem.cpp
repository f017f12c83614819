/*
 * Registers two methods on the configuration element. One answers the address of the host's
 * XmlConfigSystem. The other writes the configured value of each key named by an input child into
 * the output child of the same name.
 */
#include "host/ContainerXmlConfigSystem.h"

#include <vector>

#include "action/CallElement.h"
#include "xmlui/XmlConfigSystem.h"

ContainerXmlConfigSystem::ContainerXmlConfigSystem() {
    RegisterMethod("GetXmlConfigSystem", &ContainerXmlConfigSystem::GetXmlConfigSystem);
    RegisterMethod("GetConfigInfo", &ContainerXmlConfigSystem::GetConfigInfo);
}

LONG ContainerXmlConfigSystem::GetXmlConfigSystem(CZelVariant*, CZelVariant* out) {
    return AnswerAddress(out, XmlConfigSystem::GetInstance());
}

LONG ContainerXmlConfigSystem::GetConfigInfo(CZelVariant* in, CZelVariant* out) {
    // A null input or output fails with E_FAIL before any child is read or written.
    if (in == nullptr || out == nullptr) return E_FAIL;
    // Keys first: the output may be the input itself.
    std::vector<CString> keys;
    POSITION pos = in->GetChildren().GetStartPosition();
    while (pos != nullptr) {
        CString key;
        CZelVariant* child = nullptr;
        in->GetChildren().GetNextAssoc(pos, key, child);
        keys.push_back(key);
    }
    XmlConfigSystem* config = XmlConfigSystem::GetInstance();
    // The configuration instance is fetched once for all keys, and each key's value is written
    // into the output child of that name.
    for (const CString& key : keys) out->Child(key)->SetString(config->GetConfigInfo(key));
    return 0;
}
