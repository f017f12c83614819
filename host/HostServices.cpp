/*
 * Sets up the host's framework on the given action factory. It makes the application object,
 * registers host element classes, and publishes single instances under element and method names
 * whose methods answer their addresses. It then installs the command handler and custom window
 * factory into the UI singletons. The destructor undoes this: it destroys the windows of made
 * elements, uninstalls the hooks that are still its own, and destroys the application object.
 * LoadResources initializes the script system from a resource folder.
 */
#include "host/HostServices.h"

#include "action/ActionFactory.h"
#include "controls/CZelScreenSystem.h"
#include "controls/CZelSoundSystem.h"
#include "host/ContainerWindowSystem.h"
#include "host/ContainerXmlConfigSystem.h"
#include "host/ContainerXmlImageSystem.h"
#include "host/ContainerXmlStringTSystem.h"
#include "host/ContainerXmlUISystem.h"
#include "host/ElementRegistration.h"
#include "host/HostCommandHandler.h"
#include "host/HostCustomWndFactory.h"
#include "host/InstallLayout.h"
#include "host/HostServiceElement.h"
#include "module/ContainerApp.h"
#include "net/FileCacheSystem.h"
#include "xmlui/XmlIDGenerator.h"
#include "xmlui/XmlImageSystem.h"
#include "xmlui/XmlLoaderFactory.h"
#include "xmlui/XmlMenuSystem.h"
#include "xmlui/XmlScriptSystem.h"
#include "xmlui/XmlSoundSystem.h"
#include "xmlui/XmlType.h"
#include "xmlui/XmlUIFactory.h"
#include "xmlui/XmlUISystem.h"

namespace {

// Each pair gives the element name a module calls and the method that answers the instance's
// address. These objects have static storage because the template parameter refers to them.
constexpr HostServiceNames kScreen{"ContainerScreenSystem", "GetScreenSystem"};
constexpr HostServiceNames kFileCache{"ContainerFileCacheSystem", "GetFileCacheSystem"};
constexpr HostServiceNames kSound{"ContainerSoundSystem", "GetSoundSystem"};
constexpr HostServiceNames kScript{"ContainerXmlScriptSystem", "GetXmlScriptSystem"};
constexpr HostServiceNames kUIFactory{"ContainerXmlUIFactory", "GetXmlUIFactory"};
constexpr HostServiceNames kLoaderFactory{"ContainerXmlLoaderFactory", "GetXmlLoaderFactory"};
constexpr HostServiceNames kSounds{"ContainerXmlSoundSystem", "GetXmlSoundSystem"};
constexpr HostServiceNames kMenus{"ContainerXmlMenuSystem", "GetXmlMenuSystem"};
constexpr HostServiceNames kIDs{"ContainerXmlIDGenerator", "GetXmlIDGenerator"};
constexpr HostServiceNames kTypes{"ContainerXmlType", "GetXmlType"};

template <class Service, const HostServiceNames& Names>
void Publish(ActionFactory& factory) {
    RegisterElementClass<HostServiceElement<Service, Names>>(factory);
}

}  // namespace

// The command handler gets the custom window factory so that a command reaches the element
// instance whose window it came from.
HostServices::HostServices(ActionFactory& factory)
    : m_factory(factory),
      m_customWnds(std::make_unique<HostCustomWndFactory>(factory)),
      m_commands(std::make_unique<HostCommandHandler>(m_customWnds.get())) {
    // The host starts its framework with the same application object a
    // module uses; the host's instances are the ones modules adopt.
    factory.SetAppClass(RUNTIME_CLASS(ContainerApp));
    factory.RecreateApp();
    RegisterElementClass<ContainerWindowSystem>(factory);
    Publish<CZelScreenSystem, kScreen>(factory);
    Publish<FileCacheSystem, kFileCache>(factory);
    Publish<CZelSoundSystem, kSound>(factory);
    Publish<XmlScriptSystem, kScript>(factory);
    RegisterElementClass<ContainerXmlUISystem>(factory);
    Publish<XmlUIFactory, kUIFactory>(factory);
    Publish<XmlLoaderFactory, kLoaderFactory>(factory);
    RegisterElementClass<ContainerXmlConfigSystem>(factory);
    RegisterElementClass<ContainerXmlImageSystem>(factory);
    Publish<XmlSoundSystem, kSounds>(factory);
    RegisterElementClass<ContainerXmlStringTSystem>(factory);
    Publish<XmlMenuSystem, kMenus>(factory);
    Publish<XmlIDGenerator, kIDs>(factory);
    Publish<XmlType, kTypes>(factory);
    // The UI singletons keep only these addresses; the destructor takes them out again before the
    // objects owned here go.
    XmlUISystem::GetInstance()->SetCommandHandler(m_commands.get());
    XmlUIFactory::GetInstance()->SetCustomWndFactory(m_customWnds.get());
}

HostServices::~HostServices() {
    // Windows that are elements go before the factory that made them.
    m_customWnds->DestroyWindows();
    XmlUISystem* ui = XmlUISystem::PeekInstance();
    // Each hook is cleared only if it is still the one installed here, so a handler or factory
    // installed since by other code stays in place.
    if (ui != nullptr && ui->GetCommandHandler() == m_commands.get()) ui->SetCommandHandler(nullptr);
    XmlUIFactory* uiFactory = XmlUIFactory::PeekInstance();
    if (uiFactory != nullptr && uiFactory->GetCustomWndFactory() == m_customWnds.get())
        uiFactory->SetCustomWndFactory(nullptr);
    m_factory.DestroyApp();
    m_factory.SetAppClass(nullptr);
}

LONG HostServices::LoadResources(const std::string& folder, const std::string& mainFile,
                                 XmlLoadDiagnostics* diagnostics) {
    std::string base = folder;
    // A trailing slash makes the folder a prefix: "res" becomes "res/", and an empty folder stays
    // empty.
    if (!base.empty() && base.back() != '/') base += '/';
    XmlScriptSystem* script = XmlScriptSystem::GetInstance();
    // The diagnostics sink is set only for this initialization and cleared afterwards, so the
    // caller's object is not used once this returns.
    script->SetDiagnostics(diagnostics);
    LONG result = script->Initialize(base.c_str(), base.c_str(), mainFile.c_str());
    script->SetDiagnostics(nullptr);
    return result;
}

std::string HostServices::DefaultResourceFolder() { return InstallLayout::OfThisProgram().ResourceFolder(); }
