#include "xmlui/XmlScript.h"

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

XmlScript::XmlScript() {
    // Without paths the script system opens nothing: a module works with the
    // resources its host has loaded into the shared instances.
    // Null only when it could not be allocated; a later GetInstance retries.
    if (XmlScriptSystem* script = XmlScriptSystem::GetInstance()) script->Initialize(nullptr, nullptr, nullptr);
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

// Release honours each instance's external flag: instances adopted from the
// host are only forgotten.
XmlScript::~XmlScript() {
    XmlUISystem::Release();
    XmlLoaderFactory::Release();
    XmlUIFactory::Release();
    XmlScriptSystem::Release();
    XmlConfigSystem::Release();
    XmlImageSystem::Release();
    XmlSoundSystem::Release();
    XmlStringTSystem::Release();
    XmlMenuSystem::Release();
    XmlIDGenerator::Release();
    XmlType::Release();
}
