#include "platform/LibraryLoader.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <climits>
#include <cstdio>

#include "platform/WindowManager.h"
#include "platform/WindowSystem.h"

namespace {

// The last error text of this thread. A plain buffer: a per-thread object
// with a destructor would keep the binary holding it from being unloaded.
thread_local char g_lastErrorText[512];

void SetLastError(const char* text) {
    std::snprintf(g_lastErrorText, sizeof g_lastErrorText, "%s", text ? text : "");
}

void RememberError() { SetLastError(dlerror()); }

HMODULE ToModule(void* handle) { return reinterpret_cast<HMODULE>(handle); }
void* ToHandle(HMODULE module) { return reinterpret_cast<void*>(module); }

// The instance handle the library's own code reports (AfxGetInstanceHandle):
// the base address it is mapped at.
HINSTANCE InstanceOf(HMODULE module) {
    link_map* map = nullptr;
    if (dlinfo(ToHandle(module), RTLD_DI_LINKMAP, &map) != 0 || map == nullptr || map->l_ld == nullptr) return nullptr;
    Dl_info info{};
    if (dladdr(map->l_ld, &info) == 0) return nullptr;
    return static_cast<HINSTANCE>(info.dli_fbase);
}

bool IsMappedAt(HINSTANCE base) {
    Dl_info info{};
    return dladdr(base, &info) != 0 && info.dli_fbase == base;
}

}  // namespace

HMODULE LoadLibrary(LPCSTR fileName) {
    // dlopen would hand out the running program for a null or empty name.
    if (fileName == nullptr || fileName[0] == '\0') {
        SetLastError("no library file name given");
        return nullptr;
    }
    void* handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) RememberError();
    return ToModule(handle);
}

HMODULE GetModuleHandle(LPCSTR moduleName) {
    void* handle = dlopen(moduleName, RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) {
        RememberError();
        return nullptr;
    }
    dlclose(handle);  // drop the reference RTLD_NOLOAD took; the module stays loaded
    return ToModule(handle);
}

FARPROC GetProcAddress(HMODULE module, LPCSTR procName) {
    if (module == nullptr || procName == nullptr) {
        SetLastError(module == nullptr ? "no module handle given" : "no procedure name given");
        return nullptr;
    }
    dlerror();
    void* symbol = dlsym(ToHandle(module), procName);
    if (symbol == nullptr) RememberError();
    return reinterpret_cast<FARPROC>(symbol);
}

BOOL FreeLibrary(HMODULE module) {
    if (module == nullptr) {
        SetLastError("no module handle given");
        return FALSE;
    }
    HINSTANCE instance = InstanceOf(module);
    if (dlclose(ToHandle(module)) != 0) {
        RememberError();
        return FALSE;
    }
    // Window classes go with the code of the library that registered them.
    if (instance != nullptr && !IsMappedAt(instance)) WindowSystem::Get().Windows().ForgetClassesOf(instance);
    return TRUE;
}

std::string GetModuleFileName(HMODULE module) {
    if (module == nullptr) return {};
    link_map* map = nullptr;
    if (dlinfo(ToHandle(module), RTLD_DI_LINKMAP, &map) != 0 || map == nullptr || map->l_name == nullptr) return {};
    if (map->l_name[0] != '\0') return map->l_name;
    // The running program is listed without a name; the kernel knows its path.
    char path[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return {};
    return std::string(path, static_cast<size_t>(n));
}

std::string GetLastLoadError() { return g_lastErrorText; }
