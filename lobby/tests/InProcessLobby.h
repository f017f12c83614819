// The calls-by-name directory of a program that is its own lobby host (a test
// or a benchmark): element classes registered with the process's factory and
// entered in a ModuleHost's directory, so that the lobby elements and the
// stand-ins for the host elements they call reach each other by name.
//
//     InProcessLobby lobby;
//     lobby.Register<ContainerXmlConfigSystem, ContainerRoomListFormat>();
//     lobby.Open();
#pragma once

#include <memory>

#include "action/ActionFactory.h"
#include "host/ElementRegistration.h"
#include "host/ModuleHost.h"

class InProcessLobby {
public:
    // Starts from an empty factory.
    InProcessLobby() { ActionFactory::Release(); }
    // Elements die with the factory, before the directory they call through.
    ~InProcessLobby() {
        ActionFactory::Release();
        m_host.reset();
    }
    InProcessLobby(const InProcessLobby&) = delete;
    InProcessLobby& operator=(const InProcessLobby&) = delete;

    template <class... Elements>
    void Register() {
        ActionFactory& factory = *ActionFactory::GetInstance();
        (RegisterElementClass<Elements>(factory), ...);
    }

    // Enters what has been registered in the directory.
    void Open() {
        m_host = std::make_unique<ModuleHost>();
        m_host->EnterHostElements();
    }

private:
    std::unique_ptr<ModuleHost> m_host;
};
