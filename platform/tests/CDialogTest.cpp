// Dialog boxes: the modal loop and its ends (EndDialog, OK and Cancel,
// keys, another thread, WM_QUIT), the disabled owner, nested loops and
// focus at initialisation.
#include <thread>
#include <vector>

#include "platform/CDialog.h"
#include "platform/CWinThread.h"
#include "platform/tests/WindowTestSupport.h"

namespace {

// Posted by the dialog to itself. It differs from kWake so the two never mix.
constexpr UINT kStep = WM_APP + 10;

// A dialog that runs a scripted step when its loop delivers kStep.
class ScriptedDialog : public CDialog {
public:
    using Step = void (*)(ScriptedDialog& dialog);

    explicit ScriptedDialog(CWnd* parent = nullptr) : CDialog(100, parent) {}

    // While null, kStep falls through to CDialog.
    Step onStep = nullptr;
    // The step comes once the loop has shown the dialog (when it was idle).
    bool stepWhenShown = true;
    // Set by any WM_SHOWWINDOW with a nonzero wParam.
    bool everShown = false;
    bool endAtInit = false;
    // This field and the next two are recorded when kStep arrives, just before onStep runs.
    bool ownerWasDisabled = false;
    bool wasVisible = false;
    HWND controlWithFocus = nullptr;
    int okCalls = 0;
    HWND firstButton = nullptr;
    HWND secondButton = nullptr;

    BOOL OnInitDialog() override {
        // Both children use the journal class so tests can count their messages. Their ids are
        // IDOK and IDCANCEL, and firstButton is made first.
        firstButton = CreateWindowEx(0, WindowTestBase::kJournalClass, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0,
                                     10, 10, m_hWnd, reinterpret_cast<HMENU>(IDOK), nullptr, nullptr);
        secondButton = CreateWindowEx(0, WindowTestBase::kJournalClass, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0,
                                      10, 10, m_hWnd, reinterpret_cast<HMENU>(IDCANCEL), nullptr, nullptr);
        // Ending here, before the loop has shown the dialog, is what
        // EndingDuringInitialisationSkipsTheLoop checks.
        if (endAtInit) EndDialog(5);
        return TRUE;
    }
    void OnOK() override {
        ++okCalls;
        CDialog::OnOK();
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Only a show counts. With stepWhenShown false, the test drives the dialog some other way,
        // as through the thread's idle calls.
        if (message == WM_SHOWWINDOW && wParam) {
            everShown = true;
            if (stepWhenShown) PostMessage(kStep);
        }
        // Handled here and answered 0; kStep never reaches CDialog.
        if (message == kStep && onStep != nullptr) {
            HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
            ownerWasDisabled = owner != nullptr && !::IsWindowEnabled(owner);
            wasVisible = IsWindowVisible() != FALSE;
            controlWithFocus = ::GetFocus();
            onStep(*this);
            return 0;
        }
        return CDialog::WindowProc(message, wParam, lParam);
    }
};

class CDialogTest : public WindowTestBase {
protected:
    // The main window becomes the thread's m_pMainWnd; the tests expect a dialog made without a
    // parent to take it as owner.
    void SetUp() override {
        WindowTestBase::SetUp();
        m_thread = new CWinThread;
        ASSERT_TRUE(m_main.CreateEx(0, nullptr, "main", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr));
        m_thread->m_pMainWnd = &m_main;
    }
    // m_pMainWnd is cleared before the window is destroyed, so the thread object never points at a
    // dead window.
    void TearDown() override {
        m_thread->m_pMainWnd = nullptr;
        m_main.DestroyWindow();
        delete m_thread;
        WindowTestBase::TearDown();
    }

    CWinThread* m_thread = nullptr;
    CWnd m_main;
};

// A plain end: the result 42, the owner enabled again with the focus back, and the dialog and its
// children destroyed.
TEST_F(CDialogTest, EndDialogEndsTheLoopWithItsResultAndTheOwnerComesBack) {
    ScriptedDialog dialog;
    dialog.onStep = [](ScriptedDialog& self) { self.EndDialog(42); };
    EXPECT_EQ(dialog.DoModal(), 42);
    EXPECT_TRUE(dialog.ownerWasDisabled);
    EXPECT_TRUE(dialog.wasVisible);
    EXPECT_EQ(dialog.controlWithFocus, dialog.firstButton);  // OnInitDialog returned TRUE
    EXPECT_TRUE(m_main.IsWindowEnabled());
    EXPECT_EQ(::GetFocus(), m_main.m_hWnd);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_FALSE(IsWindow(dialog.firstButton));
}

// A box that deletes itself when its window goes: DoModal must not read the
// object after destroying the window (AddressSanitizer sees it if it does).
class SelfDeletingDialog : public ScriptedDialog {
public:
    explicit SelfDeletingDialog(bool* deleted) : m_deleted(deleted) {}
    ~SelfDeletingDialog() override { *m_deleted = true; }
    // Deletes the object while DoModal is still running on it, so DoModal must already hold the
    // result.
    void PostNcDestroy() override { delete this; }

private:
    bool* m_deleted;
};

TEST_F(CDialogTest, ABoxThatDeletesItselfStillGivesItsResult) {
    bool deleted = false;
    auto* dialog = new SelfDeletingDialog(&deleted);
    dialog->onStep = [](ScriptedDialog& self) { self.EndDialog(17); };
    EXPECT_EQ(dialog->DoModal(), 17);
    EXPECT_TRUE(deleted);
}

// Each case runs on a fresh dialog. WM_CLOSE is expected to end as IDCANCEL, and the Win32
// EndDialog on the handle as the member one does.
TEST_F(CDialogTest, OkCancelCloseAndDialogKeysEndTheLoop) {
    struct Case {
        const char* what;
        ScriptedDialog::Step step;
        INT_PTR expected;
    };
    for (const Case& c : {
             Case{"IDOK command",
                  [](ScriptedDialog& self) { self.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED)); }, IDOK},
             Case{"IDCANCEL command",
                  [](ScriptedDialog& self) { self.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED)); },
                  IDCANCEL},
             Case{"WM_CLOSE", [](ScriptedDialog& self) { self.PostMessage(WM_CLOSE); }, IDCANCEL},
             Case{"Enter on a control",
                  [](ScriptedDialog& self) { ::PostMessage(self.secondButton, WM_KEYDOWN, VK_RETURN, 0); }, IDOK},
             Case{"Esc on a control",
                  [](ScriptedDialog& self) { ::PostMessage(self.firstButton, WM_KEYDOWN, VK_ESCAPE, 0); }, IDCANCEL},
             Case{"Win32 EndDialog", [](ScriptedDialog& self) { ::EndDialog(self.m_hWnd, 9); }, 9},
         }) {
        // Each case's step and expected result are set on a fresh dialog, and c.what names the
        // case when it fails.
        ScriptedDialog dialog;
        dialog.onStep = c.step;
        EXPECT_EQ(dialog.DoModal(), c.expected) << c.what;
    }
}

TEST_F(CDialogTest, TabMovesTheFocusBetweenTheDialogsControls) {
    ScriptedDialog dialog;
    // The first step posts Tab, then queues a second step behind it. By the time the second step
    // runs, the Tab has been handled: 1 means the focus moved to secondButton.
    dialog.onStep = [](ScriptedDialog& self) {
        ::PostMessage(self.firstButton, WM_KEYDOWN, VK_TAB, 0);
        self.onStep = [](ScriptedDialog& inner) { inner.EndDialog(::GetFocus() == inner.secondButton ? 1 : 2); };
        self.PostMessage(kStep);
    };
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(Count(dialog.firstButton, WM_KEYDOWN), 0);  // the dialog took the key
}

TEST_F(CDialogTest, EndingDuringInitialisationSkipsTheLoop) {
    ScriptedDialog dialog;
    dialog.endAtInit = true;
    EXPECT_EQ(dialog.DoModal(), 5);
    // everShown stays false because the loop never showed the window; the owner still ends
    // enabled.
    EXPECT_FALSE(dialog.everShown);
    EXPECT_TRUE(m_main.IsWindowEnabled());
}

// These are globals because the steps are captureless lambdas converted to Step function pointers.
ScriptedDialog* g_outer = nullptr;
INT_PTR g_innerResult = 0;
bool g_outerDisabledDuringInner = false;

TEST_F(CDialogTest, NestedLoopsEndInnermostFirst) {
    ScriptedDialog outer;
    g_outer = &outer;
    outer.onStep = [](ScriptedDialog& self) {
        // Owned by the outer dialog, so the outer one is disabled while the inner loop runs.
        ScriptedDialog inner(&self);
        inner.onStep = [](ScriptedDialog& innerSelf) {
            g_outerDisabledDuringInner = !g_outer->IsWindowEnabled();
            // Ending the outer dialog here takes effect once its loop runs again.
            g_outer->EndDialog(100);
            innerSelf.EndDialog(7);
        };
        g_innerResult = inner.DoModal();
        EXPECT_TRUE(inner.ownerWasDisabled);
    };
    // 100 comes from the EndDialog called on the outer dialog from inside the inner loop.
    EXPECT_EQ(outer.DoModal(), 100);
    EXPECT_EQ(g_innerResult, 7);
    EXPECT_TRUE(g_outerDisabledDuringInner);
    EXPECT_TRUE(m_main.IsWindowEnabled());
}

TEST_F(CDialogTest, QuitDuringTheLoopEndsItAndIsPostedAgain) {
    ScriptedDialog dialog;
    dialog.onStep = [](ScriptedDialog&) { PostQuitMessage(17); };
    // WM_QUIT makes DoModal give -1 and destroy the dialog; the quit, with its code 17, must be
    // back in the queue.
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    MSG msg{};
    ASSERT_TRUE(PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 17u);
}

// A global because the step lambda cannot capture; it is joined once DoModal has returned.
std::thread g_ender;

TEST_F(CDialogTest, AnotherThreadMayEndTheDialog) {
    ScriptedDialog dialog;
    dialog.onStep = [](ScriptedDialog& self) {
        HWND window = self.m_hWnd;
        // EndDialog on the handle from another thread must wake and end this thread's loop.
        g_ender = std::thread([window] { ::EndDialog(window, 23); });
    };
    EXPECT_EQ(dialog.DoModal(), 23);
    g_ender.join();
}

// A modeless dialog: CreateIndirect returns at once with no loop, and the owner stays enabled. The
// template's x, y, cx, cy of 30, 40, 200, 100 give the rect {30,40,230,140}.
TEST_F(CDialogTest, ModelessDialogsShowFromTheirTemplate) {
    ScriptedDialog dialog;
    dialog.stepWhenShown = false;
    DLGTEMPLATE shape{WS_POPUP | WS_VISIBLE, 0, 0, 30, 40, 200, 100};
    ASSERT_TRUE(dialog.CreateIndirect(&shape, &m_main));
    RECT rect{};
    dialog.GetWindowRect(&rect);
    EXPECT_EQ(rect, (RECT{30, 40, 230, 140}));
    EXPECT_TRUE(dialog.IsWindowVisible());
    EXPECT_TRUE(m_main.IsWindowEnabled());
    EXPECT_EQ(::GetParent(dialog.m_hWnd), m_main.m_hWnd);
    EXPECT_TRUE(dialog.DestroyWindow());
}

}  // namespace

namespace {

constexpr UINT kWake = WM_APP + 11;

// A thread object that records the idle time modal loops give it: it asks
// for a second pass of each idle period, wakes the loop with a message
// after the second pass of the first period, and ends the box at the
// second pass of the second.
class IdleThread : public CWinThread {
public:
    // window and visible are taken at each call, since the box is gone by the time the test reads
    // them.
    struct Pass {
        CWnd* modal;
        HWND window;
        LONG count;
        bool visible;
    };
    std::vector<Pass> passes;
    HWND wake = nullptr;

    // Returning TRUE only for count 0 asks for exactly one more pass, so each idle period has
    // passes counted 0 and 1. Pass 2 posts kWake, ending the first period, and pass 4 ends the box
    // with 7.
    BOOL OnModalIdle(CWnd* modal, LONG count) override {
        passes.push_back(Pass{modal, modal->m_hWnd, count, modal->IsWindowVisible() != FALSE});
        if (passes.size() == 2) ::PostMessage(wake, kWake, 0, 0);
        if (passes.size() == 4) static_cast<CDialog*>(modal)->EndDialog(7);
        return count == 0;
    }
};

}  // namespace

TEST_F(CDialogTest, AnIdleModalLoopShowsTheBoxTellsTheOwnerAndGivesTheThreadItsIdleTime) {
    IdleThread idle;
    idle.m_pMainWnd = &m_main;
    ThreadRegistry& threads = WindowSystem::Get().Threads();
    // IdleThread stands in as the current thread's object for the loop. It is swapped back to
    // m_thread before the first assertion, so a failing check cannot leave it registered.
    threads.SetThreadObject(GetCurrentThreadId(), &idle);
    HWND owner = Make(WS_POPUP | WS_VISIBLE);
    idle.wake = owner;
    ScriptedDialog dialog(CWnd::FromHandle(owner));
    // The test is driven only by OnModalIdle, not by kStep.
    dialog.stepWhenShown = false;
    const INT_PTR result = dialog.DoModal();
    threads.SetThreadObject(GetCurrentThreadId(), m_thread);
    idle.m_pMainWnd = nullptr;

    EXPECT_EQ(result, 7);
    ASSERT_EQ(idle.passes.size(), 4u);
    EXPECT_TRUE(idle.passes[0].visible) << "the box is shown before the idle work";
    // Two idle periods, each with counts 0 then 1.
    const LONG counts[] = {0, 1, 0, 1};
    for (size_t i = 0; i < idle.passes.size(); ++i) {
        EXPECT_EQ(idle.passes[i].count, counts[i]) << i;
        EXPECT_EQ(idle.passes[i].modal, &dialog) << i;
    }
    EXPECT_EQ(Count(owner, kWake), 1);
    // The owner is told once per idle period, with the box's handle.
    std::vector<LPARAM> told;
    // WM_ENTERIDLE reaches the owner once per idle period, so twice, with the box's handle in
    // lParam.
    for (const JournalEntry& entry : Journal())
        if (entry.window == owner && entry.message == WM_ENTERIDLE) told.push_back(entry.lParam);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0], reinterpret_cast<LPARAM>(idle.passes[0].window));
    EXPECT_NE(told[0], 0);
}
