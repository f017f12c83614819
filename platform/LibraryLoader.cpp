#include "platform/LibraryLoader.h"

#include <dlfcn.h>
#include <link.h>

namespace {

thread_local std::string g_lastError;

void RememberError() {
    const char* text = dlerror();
    g_lastError = text ? text : "";
}

HMODULE ToModule(void* handle) { return reinterpret_cast<HMODULE>(handle); }
void* ToHandle(HMODULE module) { return reinterpret_cast<void*>(module); }

}  // namespace

HMODULE LoadLibrary(LPCSTR fileName) {
    if (fileName == nullptr) return nullptr;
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
    if (module == nullptr || procName == nullptr) return nullptr;
    dlerror();
    void* symbol = dlsym(ToHandle(module), procName);
    if (symbol == nullptr) RememberError();
    return reinterpret_cast<FARPROC>(symbol);
}

BOOL FreeLibrary(HMODULE module) {
    if (module == nullptr) return FALSE;
    if (dlclose(ToHandle(module)) != 0) {
        RememberError();
        return FALSE;
    }
    return TRUE;
}

std::string GetModuleFileName(HMODULE module) {
    if (module == nullptr) return {};
    link_map* map = nullptr;
    if (dlinfo(ToHandle(module), RTLD_DI_LINKMAP, &map) != 0 || map == nullptr || map->l_name == nullptr) return {};
    return map->l_name;
}

std::string GetLastLoadError() { return g_lastError; }
