// Where tetrad-host finds the modules and the resource set it runs with by
// default, relative to the folder of its own program file:
//
//     build tree                 installed (cmake --install, prefix P)
//     build/bin/tetrad-host      P/bin/tetrad-host
//     build/modules/             P/lib/tetrad/modules/
//     build/resources/           P/share/tetrad/
//
// The installed folders are used when they exist beside the program's
// folder, the build tree's otherwise (also when neither exists, so that a
// message names the folder a build would have).
#pragma once

#include <string>

class InstallLayout {
public:
    static constexpr const char* kInstalledModules = "lib/tetrad/modules";
    static constexpr const char* kInstalledResources = "share/tetrad";
    static constexpr const char* kBuildModules = "modules";
    static constexpr const char* kBuildResources = "resources";

    // `programPath` is the program file; an empty one stands for a program
    // whose path is unknown, whose folders are then taken as relative to
    // the working directory ("modules", "resources").
    explicit InstallLayout(const std::string& programPath);
    // The layout of the running program (the platform's module file name of
    // the program itself).
    static InstallLayout OfThisProgram();

    std::string ModuleFolder() const { return Choose(kInstalledModules, kBuildModules); }
    std::string ResourceFolder() const { return Choose(kInstalledResources, kBuildResources); }

private:
    std::string Choose(const char* installed, const char* build) const;

    std::string m_prefix;  // the folder above the program's folder; empty when unknown
};
