// Collects why a resource load stopped, and which elements it passed over
// without stopping, for tools that explain loads to skin authors. The framework itself stays silent: nothing is collected unless a
// tool installs a collector on the script system.
#pragma once

#include <string>
#include <vector>

class XmlLoadDiagnostics {
public:
    struct Failure {
        std::string file;     // path of the file being read
        int line = 0;         // 1-based; 0 when the file could not be parsed
        std::string element;  // element name, or "" for whole-file failures
        std::string reason;
    };

    void Add(Failure failure) { m_failures.push_back(std::move(failure)); }
    // An element the load passed over (or a file it read despite a fault)
    // while going on.
    void AddWarning(Failure warning) { m_warnings.push_back(std::move(warning)); }
    void AddLoadedFile(const std::string& path) { m_loadedFiles.push_back(path); }
    // In the order they happened: the innermost failure comes first, then
    // the elements that failed because of it.
    const std::vector<Failure>& Failures() const { return m_failures; }
    const std::vector<Failure>& Warnings() const { return m_warnings; }
    const std::vector<std::string>& LoadedFiles() const { return m_loadedFiles; }
    void Clear() {
        m_failures.clear();
        m_warnings.clear();
        m_loadedFiles.clear();
    }

private:
    std::vector<Failure> m_failures;
    std::vector<Failure> m_warnings;
    std::vector<std::string> m_loadedFiles;
};
