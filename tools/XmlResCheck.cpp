/*
 * Runs a full load of a resource set through XmlScriptSystem::Initialize with an
 * XmlLoadDiagnostics attached, then reports on two streams. The loaded files and the count each
 * framework instance holds go to out. Each warning, and on failure each failure, formatted by
 * Describe, goes to err. The verdict is success only when Initialize returned nonzero and no
 * failure was recorded.
 */
#include "tools/XmlResCheck.h"

#include <ostream>
#include <string>
#include <vector>

#include "xmlui/XmlConfigSystem.h"
#include "xmlui/XmlImageSystem.h"
#include "xmlui/XmlLoadDiagnostics.h"
#include "xmlui/XmlMenuSystem.h"
#include "xmlui/XmlScript.h"
#include "xmlui/XmlScriptSystem.h"
#include "xmlui/XmlSoundSystem.h"
#include "xmlui/XmlStringTSystem.h"
#include "xmlui/XmlUISystem.h"

namespace {

// "file:line: <element>: reason"
std::string Describe(const XmlLoadDiagnostics::Failure& failure) {
    std::string text = failure.file;
    if (failure.line > 0) text += ":" + std::to_string(failure.line);
    text += ": ";
    if (!failure.element.empty()) text += "<" + failure.element + ">: ";
    return text + failure.reason;
}

void PrintCounts(const XmlLoadDiagnostics& diagnostics, std::ostream& out) {
    out << "files loaded: " << diagnostics.LoadedFiles().size() << "\n";
    for (const std::string& file : diagnostics.LoadedFiles()) out << "  " << file << "\n";
    // The counts are read from the framework instances, so PrintCounts must run before
    // XmlScript::Release.
    out << "strings: " << XmlStringTSystem::GetInstance()->GetCount() << "\n";
    out << "configuration entries: " << XmlConfigSystem::GetInstance()->GetCount() << "\n";
    out << "images: " << XmlImageSystem::GetInstance()->GetCount() << "\n";
    out << "sounds: " << XmlSoundSystem::GetInstance()->GetCount() << "\n";
    out << "descriptors: " << XmlUISystem::GetInstance()->GetDescriptorCount() << "\n";
    out << "menus: " << XmlMenuSystem::GetInstance()->GetCount() << "\n";
}

}  // namespace

bool XmlResCheck::Run(const std::string& root, const std::string& specific, const std::string& main,
                      std::ostream& out, std::ostream& err) {
    XmlScript::GetInstance();  // starts the framework of this process
    XmlLoadDiagnostics diagnostics;
    XmlScriptSystem* script = XmlScriptSystem::GetInstance();
    // The diagnostics object is attached only around Initialize and detached before it goes out of
    // scope.
    script->SetDiagnostics(&diagnostics);
    LONG result = script->Initialize(root.c_str(), specific.c_str(), main.c_str());
    script->SetDiagnostics(nullptr);
    PrintCounts(diagnostics, out);
    XmlScript::Release();
    for (const XmlLoadDiagnostics::Failure& warning : diagnostics.Warnings())
        err << "xmlres: warning: " << Describe(warning) << "\n";
    // A damaged file may still load: it counts as a failure all the same.
    const std::vector<XmlLoadDiagnostics::Failure>& failures = diagnostics.Failures();
    // A nonzero result means the load finished, but any recorded failure still makes the check
    // fail.
    if (result != 0 && failures.empty()) {
        size_t skipped = diagnostics.Warnings().size();
        if (skipped == 0)
            out << "loaded in full\n";
        else
            out << "loaded, " << skipped << (skipped == 1 ? " element" : " elements") << " skipped\n";
        return true;
    }
    // The heading separates a finished load that read damaged files (nonzero result) from a load
    // that stopped.
    err << "xmlres: the load of " << specific << main << (result != 0 ? " read damaged files:\n" : " stopped:\n");
    for (const XmlLoadDiagnostics::Failure& failure : failures) err << "  " << Describe(failure) << "\n";
    return false;
}
