// Registers the host's lobby elements with the host's factory. Call it
// before ModuleHost::EnterHostElements(), which enters the factory's element
// names; the elements answer from the active LobbyModel.
#pragma once

class ActionFactory;

void RegisterHostLobbyElements(ActionFactory& factory);
