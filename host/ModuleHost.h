// The reference host's module directory: loads modules, enters each under
// the element names it reports, and connects it on the first call by name.
// The host's own factory is entered first, under the host's own handle and
// the module name "host", so modules reach the host's elements by name.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "action/ActionModuleManager.h"
#include "action/ActionModuleTable.h"

class ActionFactory;

class ModuleHost {
public:
    struct LoadedModule {
        HMODULE handle = nullptr;
        std::string name;  // lower-cased file name without extension
        std::string path;
        std::vector<std::string> elements;  // as the module reported them
    };

    static constexpr const char* kHostModuleName = "host";

    ModuleHost();
    ~ModuleHost();
    ModuleHost(const ModuleHost&) = delete;
    ModuleHost& operator=(const ModuleHost&) = delete;

    // Enters the element names of the host's own factory.
    void EnterHostElements();
    // Loads one module; false with a reason when it cannot be loaded or is
    // not a module (no exports).
    bool LoadModule(const std::string& path, std::string& error);
    // Loads every "*.so" of a folder in name order; false on the first failure.
    bool LoadModuleFolder(const std::string& folder, std::string& error);
    // Calls "Initialize" of "ContainerAction" in each loaded module that
    // offers it; returns the OR of the results.
    LONG InitializeModules();
    // Releases every connected module's factory and unloads the modules.
    void UnloadAll();

    const std::vector<LoadedModule>& Modules() const { return m_modules; }
    const std::vector<std::string>& HostElements() const { return m_hostElements; }
    ActionModuleManager& Manager() { return m_manager; }
    ActionModuleTable& Table() { return m_table; }
    bool IsConnected(HMODULE module);

    // The folder holding the modules of this host: lib/tetrad/modules of an
    // installed host, else "modules" beside the program's folder (see
    // InstallLayout).
    static std::string DefaultModuleFolder();

private:
    ActionModuleManager m_manager;
    ActionModuleTable m_table;
    HMODULE m_self = nullptr;
    std::vector<std::string> m_hostElements;
    std::vector<LoadedModule> m_modules;
};
