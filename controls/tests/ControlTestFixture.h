// Fixture of the drawn control tests: a top-level parent window whose
// procedure records every WM_COMMAND and WM_NOTIFY its controls send, and
// helpers that press and release the mouse over a control.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/CZelFormatDraw.h"
#include "platform/WinUserControls.h"
#include "platform/tests/WindowTestSupport.h"

struct ControlNotification {
    UINT message;  // WM_COMMAND or WM_NOTIFY
    UINT id;
    UINT code;
    HWND from;
    LRESULT check = 0;   // BM_GETCHECK of the sender when it notified
    int item = -1;       // format-drawing clicks
    std::string target{};  // likewise
};

class ControlTest : public WindowTestBase {
public:
    static constexpr LPCSTR kParentClass = "ControlTestParent";

    static std::vector<ControlNotification>& Notes() {
        static std::vector<ControlNotification> notes;
        return notes;
    }

    static LRESULT CALLBACK ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_COMMAND) {
            auto from = reinterpret_cast<HWND>(lParam);
            Notes().push_back({message, LOWORD(wParam), HIWORD(wParam), from, SendMessage(from, BM_GETCHECK, 0, 0)});
        } else if (message == WM_NOTIFY && lParam != 0) {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            ControlNotification note{message, static_cast<UINT>(header->idFrom), header->code, header->hwndFrom};
            if (header->code == NM_CLICK) {
                const auto* click = reinterpret_cast<const NMFORMATDRAWCLICK*>(lParam);
                note.item = click->item;
                note.target = click->target != nullptr ? click->target : "";
            }
            Notes().push_back(note);
        }
        return DefWindowProc(window, message, wParam, lParam);
    }

protected:
    void SetUp() override {
        WindowTestBase::SetUp();
        WNDCLASS wndClass{};
        wndClass.lpfnWndProc = &ParentProc;
        wndClass.lpszClassName = kParentClass;
        RegisterClass(&wndClass);  // fails harmlessly after the first test
        Notes().clear();
        m_parentWindow = CreateWindowEx(0, kParentClass, "parent", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                                        nullptr, nullptr, nullptr);
        ASSERT_NE(m_parentWindow, nullptr);
        m_created.push_back(m_parentWindow);
        m_parent = CWnd::FromHandle(m_parentWindow);
    }

    void TearDown() override {
        Notes().clear();
        WindowTestBase::TearDown();
        CWnd::DeleteTempMap();
    }

    // The codes the parent got from control `id` in WM_COMMAND, in order.
    static std::vector<UINT> CommandCodes(UINT id) {
        std::vector<UINT> codes;
        for (const ControlNotification& note : Notes())
            if (note.message == WM_COMMAND && note.id == id) codes.push_back(note.code);
        return codes;
    }

    static void Press(const CWnd& control, int x, int y) {
        control.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
    }
    static void Release(const CWnd& control, int x, int y) {
        control.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
    }
    static void Click(const CWnd& control, int x = 2, int y = 2) {
        Press(control, x, y);
        Release(control, x, y);
    }

    HWND m_parentWindow = nullptr;
    CWnd* m_parent = nullptr;
};
