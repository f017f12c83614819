/*
 * Registers two methods: one answers the address of the host's XmlImageSystem, the other looks up
 * an image file.
 */
#include "host/ContainerXmlImageSystem.h"

#include "action/CallElement.h"
#include "host/lobby/FindImageFile.h"
#include "xmlui/XmlImageSystem.h"

ContainerXmlImageSystem::ContainerXmlImageSystem() {
    RegisterMethod("GetXmlImageSystem", &ContainerXmlImageSystem::GetXmlImageSystem);
    RegisterMethod("FindImageFile", &ContainerXmlImageSystem::FindImageFile);
}

LONG ContainerXmlImageSystem::GetXmlImageSystem(CZelVariant*, CZelVariant* out) {
    return AnswerAddress(out, XmlImageSystem::GetInstance());
}

// The scope operator calls the free function of the same name and passes its input, output and
// result through unchanged.
LONG ContainerXmlImageSystem::FindImageFile(CZelVariant* in, CZelVariant* out) { return ::FindImageFile(in, out); }
