/*
 * Load resolves a name against one of two base folders and puts it on the file stack used by
 * diagnostics. It opens only a regular file that is not already being loaded and is within the
 * include depth, reads it plain or enciphered, and hands it to ParseAndLoad. ParseAndLoad guards
 * the text, parses it with TinyXML and passes the root to the loader that XmlLoaderFactory makes
 * for it. m_files and m_openFiles are kept as stacks, popped on the way out. LoadText skips every
 * disk check. Failures are recorded only while a diagnostics collector is installed.
 */
#include "xmlui/XmlScriptSystem.h"

#include <fstream>
#include <memory>
#include <sys/stat.h>
#include <tinyxml.h>

#include "xmlui/EncipheredFormat.h"
#include "xmlui/ReadEncryptedFile.h"
#include "xmlui/XmlLoadDiagnostics.h"
#include "xmlui/XmlLoader.h"
#include "xmlui/XmlLoaderFactory.h"
#include "xmlui/XmlTextGuard.h"

namespace {

// Keeps the name of the file being loaded on the stack for diagnostics.
class FileScope {
public:
    // The destructor pops on every return path, so ReportFailure always names the innermost file.
    FileScope(std::vector<std::string>& files, const std::string& path) : m_files(files) { m_files.push_back(path); }
    ~FileScope() { m_files.pop_back(); }
    FileScope(const FileScope&) = delete;
    FileScope& operator=(const FileScope&) = delete;

private:
    std::vector<std::string>& m_files;
};

// Only regular files get here, so their size is known up front.
bool ReadPlainFile(const std::string& path, std::vector<char>& text) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    // The stream was opened at the end, so tellg gives the file size.
    std::streamoff size = in.tellg();
    if (size < 0) return false;
    text.resize(static_cast<size_t>(size));
    in.seekg(0);
    in.read(text.data(), size);
    // A short read counts as a failure.
    return in.gcount() == size;
}

}  // namespace

LONG XmlScriptSystem::Initialize(const char* rootPath, const char* specificPath, const char* mainFile, const void*) {
    // Any null path aborts before either folder is stored.
    if (rootPath == nullptr || specificPath == nullptr || mainFile == nullptr) return 0;
    m_rootPath = rootPath;
    m_specificPath = specificPath;
    // The main file always comes from the specific folder and is read as enciphered.
    return Load(mainFile, 1, 1);
}

CString XmlScriptSystem::ResolvePath(const char* file, LONG specific) const {
    CString path;
    // Plain concatenation: "res/" and "main.xml" give "res/main.xml". Any `specific` other than 1
    // selects the root folder.
    path.Format("%s%s", (specific == 1 ? m_specificPath : m_rootPath).GetString(), file ? file : "");
    return path;
}

LONG XmlScriptSystem::Load(const char* fileName, LONG useSpecificPath, LONG encrypted) {
    if (fileName == nullptr) return 0;
    std::string path = ResolvePath(fileName, useSpecificPath).str();
    FileScope scope(m_files, path);
    FileIdentity identity{};
    // OpenCheck has already reported the failure, and nothing is pushed onto m_openFiles.
    if (!OpenCheck(path, identity)) return 0;
    // Pushed before parsing, so any load started while this one runs sees the file as open; it is
    // popped whatever the result.
    m_openFiles.push_back(identity);
    std::vector<char> text;
    LONG result = 0;
    if (ReadFile(path, encrypted, text)) {
        result = ParseAndLoad(text.data(), text.size());
    } else {
        ReportFailure(0, "", "the file cannot be read");
    }
    m_openFiles.pop_back();
    return result;
}

// Devices and pipes could be read forever or block, and an include cycle
// would recurse until the stack runs out: only regular files not already
// being loaded are opened.
bool XmlScriptSystem::OpenCheck(const std::string& path, FileIdentity& identity) {
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) {
        ReportFailure(0, "", "the file cannot be read");
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        ReportFailure(0, "", "not a regular file");
        return false;
    }
    // Device and inode identify the file however its path is spelled, so a cycle through differing
    // relative paths is still caught.
    identity = FileIdentity{info.st_dev, info.st_ino};
    for (const FileIdentity& open : m_openFiles) {
        if (open.device == identity.device && open.inode == identity.inode) {
            ReportFailure(0, "", "the file includes itself");
            return false;
        }
    }
    // At most 32 nested files: when 32 are open, the 33rd is refused.
    if (m_openFiles.size() >= kMaxIncludeDepth) {
        ReportFailure(0, "", "includes nest deeper than " + std::to_string(kMaxIncludeDepth) + " files");
        return false;
    }
    return true;
}

LONG XmlScriptSystem::LoadText(const char* path, const char* text, size_t length) {
    // Text in memory skips the disk checks and is not recorded in m_openFiles.
    FileScope scope(m_files, path ? path : "");
    return ParseAndLoad(text, length);
}

bool XmlScriptSystem::ReadFile(const std::string& path, LONG encrypted, std::vector<char>& text) {
    // An `encrypted` of 0 means plain; any other value means enciphered.
    if (encrypted == 0) return ReadPlainFile(path, text);
    char* buffer = nullptr;
    LONG length = 0;
    if (ReadEncryptedFile(path.c_str(), &buffer, &length) == 0) return false;
    // The reader's buffer is copied into the vector and then freed.
    text.assign(buffer, buffer + length);
    FreeEncryptedBuffer(buffer);
    // The raw file is read a second time only to inspect its format; ReadFile returns true
    // whatever that finds.
    ReportCipherProblem(path);
    return true;
}

// The reader delivers what it can decipher and the load goes on with it;
// a tool is told when that is not the text that was written.
void XmlScriptSystem::ReportCipherProblem(const std::string& path) {
    if (m_diagnostics == nullptr) return;
    std::vector<char> file;
    if (!ReadPlainFile(path, file)) return;
    EncipheredFormat::Problem problem = EncipheredFormat::Inspect(file.data(), file.size());
    if (problem != EncipheredFormat::Problem::None) ReportFailure(0, "", EncipheredFormat::Describe(problem));
}

LONG XmlScriptSystem::ParseAndLoad(const char* text, size_t length) {
    std::string reason;
    if (!XmlTextGuard::Check(text, length, reason)) {
        ReportFailure(0, "", reason);
        return 0;
    }
    // TinyXML's Parse takes a terminated string, so it is given the padded copy rather than the
    // raw text and its length.
    std::vector<char> padded = XmlTextGuard::PaddedCopy(text, length);
    TiXmlDocument document;
    document.Parse(padded.data(), nullptr, TIXML_DEFAULT_ENCODING);
    if (document.Error()) {
        ReportFailure(document.ErrorRow(), "", std::string("malformed XML: ") + document.ErrorDesc());
        return 0;
    }
    TiXmlElement* root = document.RootElement();
    if (root == nullptr) {
        ReportFailure(0, "", "the file has no root element");
        return 0;
    }
    // The loader is owned here and destroyed once Load returns.
    std::unique_ptr<XmlLoader> loader(XmlLoaderFactory::GetInstance()->CreateLoader(root));
    if (!loader) {
        ReportFailure(root->Row(), root->Value(), "unknown kind of resource file");
        return 0;
    }
    LONG result = loader->Load(XmlElement{root, 0});
    // Only a successful load is recorded as loaded, under the current file's name.
    if (result != 0 && m_diagnostics != nullptr) m_diagnostics->AddLoadedFile(m_files.back());
    return result;
}

void XmlScriptSystem::ReportFailure(int line, const char* element, const std::string& reason) {
    if (m_diagnostics == nullptr) return;
    // A failure outside any file gets an empty file name.
    m_diagnostics->Add({m_files.empty() ? std::string() : m_files.back(), line, element ? element : "", reason});
}

void XmlScriptSystem::ReportWarning(int line, const char* element, const std::string& reason) {
    if (m_diagnostics == nullptr) return;
    m_diagnostics->AddWarning({m_files.empty() ? std::string() : m_files.back(), line, element ? element : "", reason});
}
