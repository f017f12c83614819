#include "module/ContainerAction.h"

#include "action/CallElement.h"
#include "controls/CZelScreenSystem.h"
#include "controls/CZelSoundSystem.h"
#include "net/FileCacheSystem.h"
#include "platform/WindowSystem.h"
#include "xmlui/XmlConfigSystem.h"
#include "xmlui/XmlIDGenerator.h"
#include "xmlui/XmlImageSystem.h"
#include "xmlui/XmlLoaderFactory.h"
#include "xmlui/XmlMenuSystem.h"
#include "xmlui/XmlScriptSystem.h"
#include "xmlui/XmlSoundSystem.h"
#include "xmlui/XmlStringTSystem.h"
#include "xmlui/XmlType.h"
#include "xmlui/XmlUIFactory.h"
#include "xmlui/XmlUISystem.h"

namespace {

// Asks the host element for its instance of T and, when it has one other
// than the instance in use, adopts it (destroying the module's own).
template <class T>
void AdoptHostService(const char* element, const char* method) {
    T* host = CallElementForAddress<T>(element, method);
    if (host != nullptr && host != T::PeekInstance()) T::Adopt(host);
}

// Windows come first: the framework instances adopted next own windows of
// the host, which this module's code must find in the host's window system.
void AdoptHostWindowSystem() {
    WindowSystem* host = CallElementForAddress<WindowSystem>("ContainerWindowSystem", "GetWindowSystem");
    if (host != nullptr) WindowSystem::Adopt(host);
}

}  // namespace

ContainerAction::ContainerAction() { RegisterMethod("Initialize", &ContainerAction::Initialize); }

LONG ContainerAction::Initialize(CZelVariant*, CZelVariant*) {
    AdoptHostWindowSystem();
    AdoptHostService<CZelScreenSystem>("ContainerScreenSystem", "GetScreenSystem");
    AdoptHostService<FileCacheSystem>("ContainerFileCacheSystem", "GetFileCacheSystem");
    AdoptHostService<CZelSoundSystem>("ContainerSoundSystem", "GetSoundSystem");
    AdoptHostService<XmlScriptSystem>("ContainerXmlScriptSystem", "GetXmlScriptSystem");
    AdoptHostService<XmlUISystem>("ContainerXmlUISystem", "GetXmlUISystem");
    AdoptHostService<XmlUIFactory>("ContainerXmlUIFactory", "GetXmlUIFactory");
    AdoptHostService<XmlLoaderFactory>("ContainerXmlLoaderFactory", "GetXmlLoaderFactory");
    AdoptHostService<XmlConfigSystem>("ContainerXmlConfigSystem", "GetXmlConfigSystem");
    AdoptHostService<XmlImageSystem>("ContainerXmlImageSystem", "GetXmlImageSystem");
    AdoptHostService<XmlSoundSystem>("ContainerXmlSoundSystem", "GetXmlSoundSystem");
    AdoptHostService<XmlStringTSystem>("ContainerXmlStringTSystem", "GetXmlStringTSystem");
    AdoptHostService<XmlMenuSystem>("ContainerXmlMenuSystem", "GetXmlMenuSystem");
    AdoptHostService<XmlIDGenerator>("ContainerXmlIDGenerator", "GetXmlIDGenerator");
    AdoptHostService<XmlType>("ContainerXmlType", "GetXmlType");
    // Results are not read: a start-up element the module does not offer
    // simply does not start.
    CallElement("ContainerSequenceGameStateTetrad", "Initialize", nullptr, nullptr);
    CallElement("ContainerClickStat", "Initialize", nullptr, nullptr);
    return 0;
}
