// A registry file of a test's own: the registry stand-in reads and writes
// the file named by TETRAD_REGISTRY, which this sets for the object's life
// (and the tetrad-host runs started meanwhile inherit it).
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace host_test {

class ScratchRegistry {
public:
    ScratchRegistry() {
        char path[] = "/tmp/tetrad-host-registryXXXXXX";
        int fd = mkstemp(path);
        if (fd >= 0) close(fd);
        std::remove(path);
        m_path = path;
        setenv("TETRAD_REGISTRY", m_path.c_str(), 1);
    }
    ~ScratchRegistry() {
        std::remove(m_path.c_str());
        std::remove((m_path + ".lock").c_str());
        unsetenv("TETRAD_REGISTRY");
    }
    ScratchRegistry(const ScratchRegistry&) = delete;
    ScratchRegistry& operator=(const ScratchRegistry&) = delete;

private:
    std::string m_path;
};

}  // namespace host_test
