// The host's framework: its own single instances (created through the same
// application object a module uses), the resource set it loads at start-up,
// the host elements that publish those instances to modules, the receiver
// of the commands its windows fire (HostCommandHandler) and the maker of the
// windows that are module elements (HostCustomWndFactory).
#pragma once

#include <memory>
#include <string>

#include "platform/WinTypes.h"

class ActionFactory;
class HostCommandHandler;
class HostCustomWndFactory;
class XmlLoadDiagnostics;

class HostServices {
public:
    // Creates the host's framework instances, registers the publishing
    // elements with the host's factory and installs the command handler.
    explicit HostServices(ActionFactory& factory);
    ~HostServices();
    HostServices(const HostServices&) = delete;
    HostServices& operator=(const HostServices&) = delete;

    // Loads a resource set: `folder` is both base folders (a separator is
    // added when missing) and `mainFile` its enciphered main configuration.
    // 1 on success, 0 when the load stopped (why: in `diagnostics`, if given).
    LONG LoadResources(const std::string& folder, const std::string& mainFile,
                       XmlLoadDiagnostics* diagnostics = nullptr);

    // The sample resource set: share/tetrad of an installed host, else
    // "resources" beside the program's folder (see InstallLayout).
    static std::string DefaultResourceFolder();
    static constexpr const char* kMainFile = "main.xml";

    HostCommandHandler& Commands() { return *m_commands; }
    HostCustomWndFactory& CustomWnds() { return *m_customWnds; }

private:
    ActionFactory& m_factory;
    // The handler asks the factory which element a window is.
    std::unique_ptr<HostCustomWndFactory> m_customWnds;
    std::unique_ptr<HostCommandHandler> m_commands;
};
