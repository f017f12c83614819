// Fuzzes resource loading the three ways the framework reads a resource
// file: the input as text in memory (LoadText), written as a plain file and
// written as an enciphered file, both opened by XmlScriptSystem::Load. The
// folder of these files is both base folder of the set, so "FILE" elements
// of an input may include the input itself.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "xmlui/ReadEncryptedFile.h"
#include "xmlui/XmlConfigSystem.h"
#include "xmlui/XmlIDGenerator.h"
#include "xmlui/XmlImageSystem.h"
#include "xmlui/XmlMenuSystem.h"
#include "xmlui/XmlScript.h"
#include "xmlui/XmlScriptSystem.h"
#include "xmlui/XmlSoundSystem.h"
#include "xmlui/XmlStringTSystem.h"
#include "xmlui/XmlUISystem.h"

namespace {

// A folder of this process only, in memory where possible, removed at exit
// (by a handler that runs after static destructors: the name is never freed).
const std::string& Folder() {
    static const std::string* folder = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string base = tmp && *tmp ? tmp : (access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp");
        auto* path = new std::string(base + "/resource_load_fuzz." + std::to_string(getpid()) + "/");
        mkdir(path->c_str(), 0700);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(*folder, ignored);
        });
        return path;
    }();
    return *folder;
}

// Drops what earlier inputs loaded, so that it neither piles up nor changes
// how the next input loads. The stores come back empty on their next use;
// the constant tables, costly to build, stay.
void ForgetLoadedResources() {
    XmlUISystem::Release();
    XmlConfigSystem::Release();
    XmlImageSystem::Release();
    XmlSoundSystem::Release();
    XmlStringTSystem::Release();
    XmlMenuSystem::Release();
    XmlIDGenerator::Release();
}

bool WritePlain(const std::string& path, const uint8_t* data, size_t size) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    bool ok = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static XmlScript* framework = XmlScript::GetInstance();
    (void)framework;
    ForgetLoadedResources();
    XmlScriptSystem* script = XmlScriptSystem::GetInstance();
    const std::string& folder = Folder();
    // The main file is absent: this only sets both base folders.
    script->Initialize(folder.c_str(), folder.c_str(), "main.xml");

    script->LoadText("input.xml", reinterpret_cast<const char*>(data), size);
    if (WritePlain(folder + "plain.xml", data, size)) script->Load("plain.xml", 0, 0);
    if (WriteEncryptedFile((folder + "input.enc").c_str(), data, static_cast<UINT>(size)))
        script->Load("input.enc", 1, 1);
    return 0;
}
