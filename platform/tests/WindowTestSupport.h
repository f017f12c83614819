// Shared fixture of the window system tests: a window class whose procedure
// writes every message into a journal, and cleanup that leaves no window,
// queued message or hand-set clock behind for the next test.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/WinUser.h"
#include "platform/WindowSystem.h"

// One journaled message, holding the window, the message and both parameters as the procedure
// received them.
struct JournalEntry {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class WindowTestBase : public testing::Test {
public:
    static constexpr LPCSTR kJournalClass = "JournalWindow";

    // A function-local static, built on first use, so one journal serves the whole process and is
    // shared by JournalProc, RefusingProc, SubclassProc and the tests.
    static std::vector<JournalEntry>& Journal() {
        static std::vector<JournalEntry> journal;
        return journal;
    }

    // Records the message and leaves the answer to DefWindowProc.
    static LRESULT CALLBACK JournalProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        Journal().push_back(JournalEntry{window, message, wParam, lParam});
        return DefWindowProc(window, message, wParam, lParam);
    }

protected:
    void SetUp() override {
        WNDCLASS wndClass{};
        wndClass.lpfnWndProc = &JournalProc;
        wndClass.lpszClassName = kJournalClass;
        RegisterClass(&wndClass);  // fails harmlessly after the first test
        // Cleared after registering so each test starts with an empty journal.
        Journal().clear();
    }

    void TearDown() override {
        // Destroys windows newest first; IsWindow skips those the test already destroyed or that
        // went with their parent or owner.
        for (auto it = m_created.rbegin(); it != m_created.rend(); ++it)
            if (IsWindow(*it)) DestroyWindow(*it);
        MSG msg;
        // Drains every posted message so that none reaches the next test.
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
        // Clears focus and puts the clock back on real time in case the test changed either.
        SetFocus(nullptr);
        WindowSystem::Get().Clock().UseRealTime();
        Journal().clear();
    }

    // Takes the rectangle as left, top, right and bottom, so {0,0,100,50} becomes position 0,0 and
    // size 100x50. The id goes in as the menu handle, which a child takes as its control ID. Only
    // windows that were created are recorded.
    HWND Make(DWORD style, HWND parent = nullptr, RECT rect = {0, 0, 100, 50}, int id = 0, LPCSTR text = "") {
        HWND window = CreateWindowEx(0, kJournalClass, text, style, rect.left, rect.top, rect.right - rect.left,
                                     rect.bottom - rect.top, parent,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        if (window != nullptr) m_created.push_back(window);
        return window;
    }

    // Journal entries whose message is one of `messages`, as (window, message).
    static std::vector<std::pair<HWND, UINT>> Picked(std::initializer_list<UINT> messages) {
        std::vector<std::pair<HWND, UINT>> picked;
        for (const JournalEntry& entry : Journal())
            if (std::find(messages.begin(), messages.end(), entry.message) != messages.end())
                picked.emplace_back(entry.window, entry.message);
        return picked;
    }

    // Every journaled message of one window, in the order received.
    static std::vector<UINT> MessagesOf(HWND window) {
        std::vector<UINT> messages;
        for (const JournalEntry& entry : Journal())
            if (entry.window == window) messages.push_back(entry.message);
        return messages;
    }

    // How many times one window got one message.
    static int Count(HWND window, UINT message) {
        return static_cast<int>(std::count_if(Journal().begin(), Journal().end(), [&](const JournalEntry& entry) {
            return entry.window == window && entry.message == message;
        }));
    }

    // Windows made by Make, in creation order, for TearDown.
    std::vector<HWND> m_created;
};
