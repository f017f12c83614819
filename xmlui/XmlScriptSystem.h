// Opens a resource set: two base folders and a main configuration file whose
// "FILE" elements pull in every other file. Each file is read (plain or
// enciphered), checked, parsed and handed to the loader of its root kind.
#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>
#include <vector>

#include "action/CZelSingletonEx.h"
#include "platform/CString.h"

class XmlLoadDiagnostics;

class XmlScriptSystem : public CZelSingletonEx<XmlScriptSystem> {
public:
    static constexpr size_t kMaxIncludeDepth = 32;

    // Stores both base folders (prefixes used as they are, so they end with
    // a separator) and loads the main file from the specific folder as an
    // enciphered file. 0 without doing anything when a path is null.
    LONG Initialize(const char* rootPath, const char* specificPath, const char* mainFile,
                    const void* reserved = nullptr);
    // Loads base + fileName; 1 on success, 0 on failure. Only regular files
    // are read; a file that includes itself (directly or through others),
    // and includes nested deeper than kMaxIncludeDepth files, fail.
    LONG Load(const char* fileName, LONG useSpecificPath, LONG encrypted);
    // Loads resource text already in memory; `path` names it in diagnostics.
    LONG LoadText(const char* path, const char* text, size_t length);

    // base + file, base being the specific folder when `specific` is set.
    CString ResolvePath(const char* file, LONG specific) const;
    const CString& GetRootPath() const { return m_rootPath; }
    const CString& GetSpecificPath() const { return m_specificPath; }

    // Tools install a collector to learn why a load stopped; null (the
    // default) keeps loading silent.
    void SetDiagnostics(XmlLoadDiagnostics* diagnostics) { m_diagnostics = diagnostics; }
    // Records a failure in the file being loaded (no effect when silent).
    void ReportFailure(int line, const char* element, const std::string& reason);
    // Records an element of the file being loaded that the load passes over.
    void ReportWarning(int line, const char* element, const std::string& reason);

private:
    struct FileIdentity {
        dev_t device;
        ino_t inode;
    };

    bool OpenCheck(const std::string& path, FileIdentity& identity);
    bool ReadFile(const std::string& path, LONG encrypted, std::vector<char>& text);
    void ReportCipherProblem(const std::string& path);
    LONG ParseAndLoad(const char* text, size_t length);

    CString m_rootPath;
    CString m_specificPath;
    XmlLoadDiagnostics* m_diagnostics = nullptr;
    std::vector<std::string> m_files;        // files being loaded, innermost last
    std::vector<FileIdentity> m_openFiles;  // the same files on disk, for cycles
};
