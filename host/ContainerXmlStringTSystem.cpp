/*
 * Registers two methods: one answers the address of the host's XmlStringTSystem, the other
 * replaces a string identifier with its text.
 */
#include "host/ContainerXmlStringTSystem.h"

#include "action/CallElement.h"
#include "xmlui/XmlStringTSystem.h"

ContainerXmlStringTSystem::ContainerXmlStringTSystem() {
    RegisterMethod("GetXmlStringTSystem", &ContainerXmlStringTSystem::GetXmlStringTSystem);
    RegisterMethod("FindString", &ContainerXmlStringTSystem::FindString);
}

LONG ContainerXmlStringTSystem::GetXmlStringTSystem(CZelVariant*, CZelVariant* out) {
    return AnswerAddress(out, XmlStringTSystem::GetInstance());
}

LONG ContainerXmlStringTSystem::FindString(CZelVariant* in, CZelVariant* out) {
    // A null input or output fails with E_FAIL.
    if (in == nullptr || out == nullptr) return E_FAIL;
    // The identifier is copied into a CString before the output is written, so in and out may be
    // the same variant.
    CString id = in->GetString();
    out->SetString(XmlStringTSystem::GetInstance()->GetString(id));
    return 0;
}
