#include "tools/XmlResCheck.h"

#include <ostream>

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

void PrintFailure(const XmlLoadDiagnostics::Failure& failure, std::ostream& err) {
    err << "  " << failure.file;
    if (failure.line > 0) err << ":" << failure.line;
    err << ": ";
    if (!failure.element.empty()) err << "<" << failure.element << ">: ";
    err << failure.reason << "\n";
}

void PrintCounts(const XmlLoadDiagnostics& diagnostics, std::ostream& out) {
    out << "files loaded: " << diagnostics.LoadedFiles().size() << "\n";
    for (const std::string& file : diagnostics.LoadedFiles()) out << "  " << file << "\n";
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
    script->SetDiagnostics(&diagnostics);
    LONG result = script->Initialize(root.c_str(), specific.c_str(), main.c_str());
    script->SetDiagnostics(nullptr);
    PrintCounts(diagnostics, out);
    XmlScript::Release();
    if (result != 0) {
        out << "loaded in full\n";
        return true;
    }
    err << "xmlres: the load of " << specific << main << " stopped:\n";
    for (const XmlLoadDiagnostics::Failure& failure : diagnostics.Failures()) PrintFailure(failure, err);
    return false;
}
