#include "module/ContainerApp.h"

#include "controls/CZelCustomControl.h"
#include "controls/CZelResourceCacheOwner.h"
#include "controls/CZelScreenSystem.h"
#include "controls/CZelSoundSystem.h"
#include "net/FileCacheSystem.h"
#include "platform/WindowSystem.h"
#include "xmlui/XmlScript.h"

IMPLEMENT_DYNCREATE(ContainerApp, ActionApp)

ContainerApp::ContainerApp() {
    CZelResourceCacheOwner::GetInstance();
    // Utilities start idle: no window is bound until the host's replace them.
    if (CZelScreenSystem* screen = CZelScreenSystem::GetInstance()) screen->Initialize(nullptr);
    FileCacheSystem::GetInstance();
    if (CZelSoundSystem* sound = CZelSoundSystem::GetInstance()) sound->Initialize(nullptr);
    CZelCustomControl::GetInstance();
    // Creating the owner of the framework instances starts the framework:
    // it takes every framework single instance this module does not have.
    XmlScript::GetInstance();
}

ContainerApp::~ContainerApp() {
    XmlScript::Release();
    CZelCustomControl::Release();
    CZelResourceCacheOwner::Release();
    CZelSoundSystem::Release();
    // Back to the module's own window system, so that the module can be
    // unloaded while the host's keeps running; the host's is only forgotten.
    WindowSystem::Adopt(nullptr);
}
