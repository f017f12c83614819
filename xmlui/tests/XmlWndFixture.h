// Fixture for live XML windows: a fresh framework with a window file loaded
// from text, a command handler that records (and may act on) every command
// the windows fire, a custom window factory that can be scripted, and
// cleanup that leaves no window or queued message behind.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/CWnd.h"
#include "platform/WinUser.h"
#include "xmlui/XmlCommandHandler.h"
#include "xmlui/XmlCustomWndFactory.h"
#include "xmlui/XmlIDGenerator.h"
#include "xmlui/XmlUIFactory.h"
#include "xmlui/XmlWnd.h"
#include "xmlui/tests/XmlUIFixture.h"

struct RecordedCommand {
    std::string method;
    std::string name;
    CWnd* window;
    UINT message;
};

class RecordingHandler : public XmlCommandHandler {
public:
    LONG Execute(const XmlCommand& command, CWnd* window, WPARAM /*wParam*/, LPARAM /*lParam*/) override {
        calls.push_back(RecordedCommand{command.method.str(), command.name.str(), window, command.msg});
        if (onExecute) onExecute(command, window);
        return 0;
    }
    std::vector<std::string> Methods() const {
        std::vector<std::string> methods;
        for (const RecordedCommand& call : calls) methods.push_back(call.method);
        return methods;
    }

    std::vector<RecordedCommand> calls;
    std::function<void(const XmlCommand&, CWnd*)> onExecute;
};

// Makes its windows with `make` for the names it knows; counts what it is
// given back and deletes it.
class ScriptedWndFactory : public XmlCustomWndFactory {
public:
    CWnd* CreateCustomWnd(const char* name) override {
        asked.push_back(name);
        if (name != knownName) return nullptr;
        CWnd* window = make();
        made.push_back(window);
        return window;
    }
    LONG DestroyCustomWnd(CWnd* window) override {
        returned.push_back(window);
        delete window;
        return 1;
    }

    std::string knownName;
    std::function<CWnd*()> make;
    std::vector<std::string> asked;
    std::vector<CWnd*> made;
    std::vector<CWnd*> returned;
};

class XmlWndFixture : public XmlUIFixture {
protected:
    void SetUp() override {
        XmlUIFixture::SetUp();
        SetDefaultFont("Nanum Gothic", "9");
        XmlUISystem::GetInstance()->SetCommandHandler(&m_handler);
        XmlUIFactory::GetInstance()->SetCustomWndFactory(&m_factory);
    }

    void TearDown() override {
        for (auto it = m_topLevel.rbegin(); it != m_topLevel.rend(); ++it)
            if (IsWindow(*it)) DestroyWindow(*it);
        Pump();
        SetFocus(nullptr);
        XmlUIFactory::GetInstance()->SetCustomWndFactory(nullptr);
        XmlUISystem::GetInstance()->SetCommandHandler(nullptr);
        XmlUIFixture::TearDown();
    }

    // Loads a window file; fails the test when it does not load.
    void LoadGui(const std::string& body) {
        ASSERT_EQ(Load("<GUI_INFO>" + body + "</GUI_INFO>"), 1) << FirstReason() << " at " << FirstElement();
    }

    // CreateWindow, remembering a top-level result for cleanup.
    XmlWnd* Make(const char* fullName, CWnd* parent = nullptr, INT_PTR* modalResult = nullptr) {
        XmlWnd* window = XmlUISystem::GetInstance()->CreateWindow(fullName, parent, modalResult);
        if (window != nullptr && parent == nullptr) m_topLevel.push_back(window->GetXmlHwnd());
        return window;
    }

    // Dispatches what is queued (at most `limit` messages).
    static int Pump(int limit = 1000) {
        MSG msg;
        int handled = 0;
        while (handled < limit && PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
            ++handled;
        }
        return handled;
    }

    static UINT IdOf(const char* fullName) { return XmlIDGenerator::GetInstance()->FindID(fullName); }

    RecordingHandler m_handler;
    ScriptedWndFactory m_factory;
    std::vector<HWND> m_topLevel;
};
