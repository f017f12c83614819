// The host side as tetrad-host sets it up, for a program that is its own
// host (the host's lobby tests, the paint benchmark): the host services over
// a resource set, the host's lobby elements and, when asked, the module's
// lobby elements compiled into the program (no library is loaded), the
// calls-by-name directory, and a lobby loaded from text as the active one.
#pragma once

#include <memory>
#include <string>

#include "action/ActionFactory.h"
#include "host/ElementRegistration.h"
#include "host/HostServices.h"
#include "host/ModuleHost.h"
#include "host/lobby/HostLobbyElements.h"
#include "host/lobby/LobbyFile.h"
#include "host/lobby/LobbyModel.h"
#include "lobby/ContainerRoomInfoFormat.h"
#include "lobby/ContainerRoomListFormat.h"
#include "lobby/ContainerScoreFormat.h"
#include "lobby/ContainerUserProfileFormat.h"

class InProcessHost {
public:
    // Starts from an empty factory. False, with why in `error`, when the
    // resource set did not load.
    bool Open(const std::string& resources, bool withModuleElements, std::string& error) {
        ActionFactory::Release();
        ActionFactory& factory = *ActionFactory::GetInstance();
        m_services = std::make_unique<HostServices>(factory);
        if (m_services->LoadResources(resources, HostServices::kMainFile) != 1) {
            error = "the resources in " + resources + " did not load";
            return false;
        }
        RegisterHostLobbyElements(factory);
        if (withModuleElements) {
            RegisterElementClass<ContainerRoomListFormat>(factory);
            RegisterElementClass<ContainerRoomInfoFormat>(factory);
            RegisterElementClass<ContainerUserProfileFormat>(factory);
            RegisterElementClass<ContainerScoreFormat>(factory);
        }
        m_host = std::make_unique<ModuleHost>();
        m_host->EnterHostElements();
        return true;
    }

    // The framework goes with its services, the elements with the factory,
    // then the directory they call through, then the lobby they answer from.
    void Close() {
        m_services.reset();
        ActionFactory::Release();
        m_host.reset();
        m_scope.reset();
        m_model.reset();
    }

    // Loads a lobby description (code page 949) and makes it the active one;
    // false, with why in `error`, when it does not load.
    bool LoadLobbyText(const std::string& text, std::string& error) {
        m_scope.reset();
        m_model = std::make_unique<LobbyModel>();
        if (!LobbyFile::LoadText(text.data(), text.size(), "lobby", *m_model, error)) return false;
        m_scope = std::make_unique<LobbyModel::Scope>(*m_model);
        return true;
    }
    LobbyModel& Model() { return *m_model; }

protected:
    std::unique_ptr<HostServices> m_services;
    std::unique_ptr<ModuleHost> m_host;
    std::unique_ptr<LobbyModel> m_model;
    std::unique_ptr<LobbyModel::Scope> m_scope;  // the lobby the host elements answer from
};
