// Loads arbitrary bytes as a window file and makes a live window of every
// top-level container it describes: each control reads its own property
// elements then, and the windows get their first messages (sizing,
// painting) before they are destroyed again. Nothing may crash or leak,
// and every window made is gone afterwards.
#include <tinyxml.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/GuardedDocument.h"
#include "platform/WinUser.h"
#include "xmlui/XmlConfigSystem.h"
#include "xmlui/XmlIDGenerator.h"
#include "xmlui/XmlImageSystem.h"
#include "xmlui/XmlScript.h"
#include "xmlui/XmlScriptSystem.h"
#include "xmlui/XmlStringTSystem.h"
#include "xmlui/XmlUISystem.h"
#include "xmlui/XmlWnd.h"

namespace {

constexpr int kMaxWindows = 4;
constexpr int kMaxMessages = 200;

void Pump() {
    MSG msg;
    for (int handled = 0; handled < kMaxMessages && PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE); ++handled) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

// The full names of the file's top-level containers.
std::vector<std::string> TopLevelNames(const char* text, size_t size) {
    std::vector<std::string> names;
    TiXmlDocument document;
    if (!ParseGuarded(document, text, size)) return {};
    const TiXmlElement* root = document.RootElement();
    for (const TiXmlElement* e = root ? root->FirstChildElement() : nullptr; e; e = e->NextSiblingElement()) {
        const char* name = e->Attribute("name");
        if (name != nullptr && names.size() < kMaxWindows) names.emplace_back(name);
    }
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 32768) return 0;
    static XmlScript* framework = [] {
        XmlScript* script = XmlScript::GetInstance();
        // No folder: a "FILE" element of an input includes nothing.
        XmlScriptSystem::GetInstance()->Initialize("/nonexistent-window-file-fuzz/", "/nonexistent-window-file-fuzz/",
                                                   "main.xml");
        return script;
    }();
    (void)framework;
    XmlUISystem::Release();
    XmlIDGenerator::Release();
    XmlImageSystem::Release();
    XmlStringTSystem::Release();
    XmlConfigSystem::Release();
    XmlConfigSystem::GetInstance()->SetConfigInfo("DEFFONTNAME.value", "Nanum Gothic");
    XmlConfigSystem::GetInstance()->SetConfigInfo("DEFFONTSIZE.value", "9");

    const char* text = reinterpret_cast<const char*>(data);
    if (XmlScriptSystem::GetInstance()->LoadText("gui.xml", text, size) != 1) return 0;
    std::vector<HWND> made;
    for (const std::string& name : TopLevelNames(text, size)) {
        XmlWnd* window = XmlUISystem::GetInstance()->CreateWindow(name.c_str(), nullptr);
        if (window == nullptr) continue;
        made.push_back(window->GetXmlHwnd());
        ShowWindow(made.back(), SW_SHOW);
        UpdateWindow(made.back());
    }
    Pump();
    for (auto it = made.rbegin(); it != made.rend(); ++it)
        if (IsWindow(*it)) DestroyWindow(*it);
    Pump();
    for (HWND window : made)
        if (IsWindow(window)) std::abort();
    return 0;
}
