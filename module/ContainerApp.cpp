#include "module/ContainerApp.h"

#include "controls/CZelCustomControl.h"
#include "controls/CZelResourceCacheOwner.h"
#include "controls/CZelScreenSystem.h"
#include "controls/CZelSoundSystem.h"
#include "net/FileCacheSystem.h"
#include "xmlui/XmlConfigSystem.h"
#include "xmlui/XmlIDGenerator.h"
#include "xmlui/XmlImageSystem.h"
#include "xmlui/XmlLoaderFactory.h"
#include "xmlui/XmlMenuSystem.h"
#include "xmlui/XmlScript.h"
#include "xmlui/XmlScriptSystem.h"
#include "xmlui/XmlSoundSystem.h"
#include "xmlui/XmlStringTSystem.h"
#include "xmlui/XmlType.h"
#include "xmlui/XmlUIFactory.h"
#include "xmlui/XmlUISystem.h"

IMPLEMENT_DYNCREATE(ContainerApp, ActionApp)

ContainerApp::ContainerApp() {
    CZelResourceCacheOwner::GetInstance();
    // Utilities start idle: no window is bound until the host's replace them.
    if (CZelScreenSystem* screen = CZelScreenSystem::GetInstance()) screen->Initialize(nullptr);
    FileCacheSystem::GetInstance();
    if (CZelSoundSystem* sound = CZelSoundSystem::GetInstance()) sound->Initialize(nullptr);
    CZelCustomControl::GetInstance();
    // Creating the owner of the framework instances starts the framework.
    XmlScript::GetInstance();
    XmlScriptSystem::GetInstance();
    XmlUISystem::GetInstance();
    XmlType::GetInstance();
    XmlUIFactory::GetInstance();
    XmlLoaderFactory::GetInstance();
    XmlConfigSystem::GetInstance();
    XmlImageSystem::GetInstance();
    XmlSoundSystem::GetInstance();
    XmlStringTSystem::GetInstance();
    XmlMenuSystem::GetInstance();
    XmlIDGenerator::GetInstance();
}

ContainerApp::~ContainerApp() {
    XmlScript::Release();
    CZelCustomControl::Release();
    CZelResourceCacheOwner::Release();
    CZelSoundSystem::Release();
}
