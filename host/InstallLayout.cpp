/*
 * Finds the install prefix from the program file's path. For each kind of folder it returns the
 * installed subfolder when that exists, else the build-tree one.
 */
#include "host/InstallLayout.h"

#include <climits>
#include <filesystem>
#include <system_error>

#include "platform/ModuleFileName.h"

InstallLayout::InstallLayout(const std::string& programPath) {
    if (programPath.empty()) return;
    // The folder two levels up from the program file, e.g. /p/bin/tetrad-host gives /p.
    m_prefix = std::filesystem::path(programPath).parent_path().parent_path().string();
}

InstallLayout InstallLayout::OfThisProgram() {
    char path[PATH_MAX] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    // A zero length gives an empty path, so folders are then relative.
    return InstallLayout(std::string(path, length));
}

std::string InstallLayout::Choose(const char* installed, const char* build) const {
    if (m_prefix.empty()) return build;
    const std::filesystem::path prefix(m_prefix);
    std::error_code error;
    // With the error_code form, an unreadable path counts as absent instead of throwing.
    if (std::filesystem::is_directory(prefix / installed, error)) return (prefix / installed).string();
    return (prefix / build).string();
}
