/*
 * Keeps the module directory: a manager and a table that point at each other. The host's own
 * action factory is entered under the process handle and the name "host". Each loaded library is
 * entered under the element names it enumerates, and only after its two factory exports are found.
 * InitializeModules then calls each module's ContainerAction Initialize by module name. UnloadAll
 * releases factories and libraries newest first, then puts the host's elements back into the
 * table.
 */
#include "host/ModuleHost.h"

#include <algorithm>
#include <filesystem>

#include "action/ActionExports.h"
#include "action/ActionFactory.h"
#include "action/CallElement.h"
#include "host/HostCustomWndFactory.h"
#include "host/InstallLayout.h"
#include "platform/LibraryLoader.h"
#include "xmlui/XmlUIFactory.h"

namespace {

// The file name without folder or extension, lower-cased, e.g. "/m/Foo.so" gives "foo".
std::string ModuleNameOf(const std::string& path) {
    CString name(std::filesystem::path(path).stem().string());
    name.MakeLower();
    return name.str();
}

// The enumeration callback: userValue carries the vector to fill, and a null name is kept as an
// empty string.
BOOL CollectName(const char* elementName, ULONG_PTR userValue) {
    reinterpret_cast<std::vector<std::string>*>(userValue)->push_back(elementName ? elementName : "");
    return TRUE;
}

}  // namespace

// The manager and table are linked both ways before any use. The host's factory is told its module
// and directory before it is entered under m_self.
ModuleHost::ModuleHost() {
    m_manager.m_table = &m_table;
    m_table.m_manager = &m_manager;
    m_self = GetModuleHandle(nullptr);
    ActionFactory* own = ActionFactory::GetInstance();
    own->SetModule(m_self);
    own->SetModuleDirectory(&m_manager);
    m_table.AddFactory(m_self, own);
}

ModuleHost::~ModuleHost() {
    UnloadAll();
    ActionFactory* own = ActionFactory::PeekInstance();
    // The directory is detached only while it is still this host's, and a null instance is
    // skipped.
    if (own != nullptr && own->GetModuleDirectory() == &m_manager) own->SetModuleDirectory(nullptr);
}

void ModuleHost::EnterHostElements() {
    CCriticalSectionLock hold(&m_manager.m_lock);
    // Clearing first makes a repeated call replace the list rather than extend it, and sorting
    // gives a fixed entry order.
    m_hostElements.clear();
    ActionFactory::GetInstance()->ForEachElementName([&](const char* name) { m_hostElements.push_back(name); });
    std::sort(m_hostElements.begin(), m_hostElements.end());
    for (const std::string& name : m_hostElements) m_table.AddModule(name.c_str(), m_self, kHostModuleName);
}

bool ModuleHost::LoadModule(const std::string& path, std::string& error) {
    HMODULE handle = LoadLibrary(path.c_str());
    if (handle == nullptr) {
        error = "cannot load module " + path + ": " + GetLastLoadError();
        return false;
    }
    auto enumerate = reinterpret_cast<PFN_AfxEnumActionElement>(GetProcAddress(handle, "AfxEnumActionElement"));
    // Both exports must exist; a library missing either is freed again before returning.
    if (enumerate == nullptr || GetProcAddress(handle, "AfxCreateActionFactory") == nullptr) {
        FreeLibrary(handle);
        error = path + " is not a module: it lacks the factory exports";
        return false;
    }
    LoadedModule module{handle, ModuleNameOf(path), path, {}};
    // Enumeration fills the module's own list before the lock is taken; only the table entries are
    // made under the lock.
    enumerate(&CollectName, reinterpret_cast<ULONG_PTR>(&module.elements));
    CCriticalSectionLock hold(&m_manager.m_lock);
    for (const std::string& element : module.elements)
        m_table.AddModule(element.c_str(), handle, module.name.c_str());
    // The module is recorded after its names are entered, so m_modules keeps load order, which
    // UnloadAll walks backwards.
    m_modules.push_back(std::move(module));
    return true;
}

bool ModuleHost::LoadModuleFolder(const std::string& folder, std::string& error) {
    std::error_code ec;
    std::vector<std::string> paths;
    // The error_code form leaves ec set instead of throwing when the folder cannot be read. Only
    // regular files ending in ".so" are taken.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".so") paths.push_back(entry.path().string());
    if (ec) {
        error = "cannot read module folder " + folder + ": " + ec.message();
        return false;
    }
    // Sorting gives a fixed load order. After a failure, the modules already loaded stay loaded.
    std::sort(paths.begin(), paths.end());
    for (const std::string& path : paths)
        if (!LoadModule(path, error)) return false;
    return true;
}

LONG ModuleHost::InitializeModules() {
    LONG result = 0;
    for (const LoadedModule& module : m_modules) {
        // Names are matched in lower case while the call uses "ContainerAction". Modules lacking
        // the element are skipped. Results are ORed, so a bit set by any module survives.
        bool offers = std::find(module.elements.begin(), module.elements.end(), "containeraction") !=
                      module.elements.end();
        if (offers) result |= CallElement("ContainerAction", "Initialize", nullptr, nullptr, module.name.c_str());
    }
    return result;
}

bool ModuleHost::IsConnected(HMODULE module) {
    CCriticalSectionLock hold(&m_manager.m_lock);
    ActionFactory* factory = nullptr;
    // A module counts as connected while its handle has a factory entry; the host's own handle has
    // one from construction on.
    return m_table.m_factoriesByModule.Lookup(module, factory) != FALSE;
}

void ModuleHost::UnloadAll() {
    CCriticalSectionLock hold(&m_manager.m_lock);
    // Windows that are module elements go first, while their modules' code
    // is still there to handle their end.
    XmlUIFactory* uiFactory = XmlUIFactory::PeekInstance();
    // Only a custom window factory that is a HostCustomWndFactory gets its windows destroyed.
    if (auto* windows = dynamic_cast<HostCustomWndFactory*>(uiFactory ? uiFactory->GetCustomWndFactory() : nullptr))
        windows->DestroyWindows();
    // Every module's factory exists from its load on (its elements register
    // at load), so it is released whether or not the module was ever called.
    for (auto it = m_modules.rbegin(); it != m_modules.rend(); ++it) {
        // Modules are released newest first. One without the release export is still unloaded, and
        // its factory entry goes before the library does.
        auto release =
            reinterpret_cast<PFN_AfxReleaseActionFactory>(GetProcAddress(it->handle, "AfxReleaseActionFactory"));
        if (release != nullptr) release();
        m_table.m_factoriesByModule.RemoveKey(it->handle);
        FreeLibrary(it->handle);
    }
    m_modules.clear();
    // The element table is emptied and the host's elements are re-entered, so the host stays
    // reachable by name after unloading.
    m_table.m_modulesByElement.RemoveAll();
    for (const std::string& name : m_hostElements) m_table.AddModule(name.c_str(), m_self, kHostModuleName);
}

std::string ModuleHost::DefaultModuleFolder() { return InstallLayout::OfThisProgram().ModuleFolder(); }
