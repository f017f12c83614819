// Elements bound to real windows of the window system: messages pass through
// to the window's own procedure, and the window's end removes exactly its
// element instance from the factory, after the window's own WM_NCDESTROY
// handling and without ever using a destroyed object (the ASan build checks
// the latter).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "action/ActionElementImpl.h"
#include "action/ActionFactory.h"

namespace {

constexpr LPCSTR kElementProp = "PROP_NAME_ACTIONWND";
constexpr UINT kSum = WM_USER;             // answers wParam + lParam
constexpr UINT kLeaveFactory = WM_USER + 1;  // the element drops itself from its factory

std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

bool Listed(ActionElement* element) {
    ActionFactory* factory = element->GetFactory();
    if (factory == nullptr) return false;
    ActionFactory::ElementListPtr list = factory->GetInstances(element->GetName());
    if (!list) return false;
    POSITION pos = list->GetHeadPosition();
    while (pos != nullptr)
        if (list->GetNext(pos).Get() == element) return true;
    return false;
}

// The window part of the test elements: records its own handling of
// WM_NCDESTROY (and whether the factory still listed the element then).
template <class Derived>
class RecordingWindow : public CWnd {
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        auto* self = static_cast<Derived*>(this);
        switch (message) {
            case kSum:
                return static_cast<LRESULT>(wParam + lParam);
            case kLeaveFactory:
                self->GetFactory()->RemoveInstance(self);
                // Still alive until the message returns.
                Events().push_back(std::string("left, id ") + std::to_string(self->GetId()));
                return 0;
            case WM_NCDESTROY:
                Events().push_back(std::string("window WM_NCDESTROY, listed ") + (Listed(self) ? "yes" : "no"));
                break;
            default:
                break;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    void PostNcDestroy() override { Events().push_back("PostNcDestroy"); }

    // The window exists before the creator attaches it, so it gets bound.
    void CreatePopup() { CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr); }
};

// Window class first, as the lobby's dialog elements are declared.
class ContainerWindowFirst : public RecordingWindow<ContainerWindowFirst>,
                             public ActionElementImpl<ContainerWindowFirst> {
public:
    static constexpr const char* kElementName = "ContainerWindowFirst";
    ContainerWindowFirst() {
        RegisterMethod("Touch", &ContainerWindowFirst::Touch);
        // Would be dropped after each call if it were not bound.
        m_keepAlive = 0;
        m_destroyAfterCall = 1;
        CreatePopup();
    }
    ~ContainerWindowFirst() override { Events().push_back("element destroyed"); }
    LONG Touch(CZelVariant*, CZelVariant*) { return 0; }
};

// Element first: the window part is destroyed before the element part.
class ContainerElementFirst : public ActionElementImpl<ContainerElementFirst>,
                              public RecordingWindow<ContainerElementFirst> {
public:
    static constexpr const char* kElementName = "ContainerElementFirst";
    ContainerElementFirst() {
        RegisterMethod("Touch", &ContainerElementFirst::Touch);
        m_keepAlive = 0;
        m_destroyAfterCall = 1;
        CreatePopup();
    }
    ~ContainerElementFirst() override { Events().push_back("element destroyed"); }
    LONG Touch(CZelVariant*, CZelVariant*) { return 0; }
};

// A window element whose window is made only after the creator attached it.
class ContainerLateWindow : public CWnd, public ActionElementImpl<ContainerLateWindow> {
public:
    static constexpr const char* kElementName = "ContainerLateWindow";
    ContainerLateWindow() { RegisterMethod("Touch", &ContainerLateWindow::Touch); }
    LONG Touch(CZelVariant*, CZelVariant*) { return 0; }
};

// A plain element with a window object of its own, attached by hand.
class ContainerOwnsWindow : public ActionElementImpl<ContainerOwnsWindow> {
public:
    static constexpr const char* kElementName = "ContainerOwnsWindow";
    static constexpr LPCSTR kClass = "ActionBindingJournal";
    ContainerOwnsWindow() {
        RegisterMethod("Touch", &ContainerOwnsWindow::Touch);
        m_child.Attach(CreateWindowEx(0, kClass, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));
        AttachWindow(&m_child);
    }
    ~ContainerOwnsWindow() override { Events().push_back("element destroyed"); }
    LONG Touch(CZelVariant*, CZelVariant*) { return 0; }

    // A procedure that records the messages it gets and answers 7 to kSum.
    static LRESULT CALLBACK JournalProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == kSum) {
            Events().push_back("journal kSum");
            return 7;
        }
        if (message == WM_NCDESTROY) Events().push_back("journal WM_NCDESTROY");
        return DefWindowProc(window, message, wParam, lParam);
    }

    CWnd m_child;
};

template <class T>
void Register(ActionFactory& factory) {
    factory.RegisterElement(T::kElementName, &CreateActionElement<T>);
}

class WindowBindingTest : public ::testing::Test {
protected:
    void SetUp() override {
        WNDCLASS wndClass{};
        wndClass.lpfnWndProc = &ContainerOwnsWindow::JournalProc;
        wndClass.lpszClassName = ContainerOwnsWindow::kClass;
        RegisterClass(&wndClass);  // fails harmlessly after the first test
        Register<ContainerWindowFirst>(m_factory);
        Register<ContainerElementFirst>(m_factory);
        Register<ContainerLateWindow>(m_factory);
        Register<ContainerOwnsWindow>(m_factory);
        Events().clear();
    }
    void TearDown() override {
        for (HWND window : m_windows)
            if (IsWindow(window)) DestroyWindow(window);
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
    }

    // Calls the element by name (creating an instance when there is none)
    // and answers its first live instance.
    ActionElement* Instance(const char* name, LONG createAlways = 0) {
        EXPECT_EQ(m_factory.Dispatch(name, "Touch", nullptr, nullptr, 0, 0, createAlways), 0);
        ActionFactory::ElementListPtr list = m_factory.GetInstances(name);
        return list ? list->GetHead().Get() : nullptr;
    }
    HWND WindowOf(ActionElement* element) {
        HWND window = element->GetWindow() ? element->GetWindow()->GetSafeHwnd() : nullptr;
        m_windows.push_back(window);
        return window;
    }

    ActionFactory m_factory;
    std::vector<HWND> m_windows;
};

template <class T>
class WindowElementTest : public WindowBindingTest {};
using WindowElementTypes = ::testing::Types<ContainerWindowFirst, ContainerElementFirst>;
TYPED_TEST_SUITE(WindowElementTest, WindowElementTypes);

TYPED_TEST(WindowElementTest, WindowsEndRemovesTheInstanceAfterTheWindowsOwnHandling) {
    ActionElement* element = this->Instance(TypeParam::kElementName);
    ASSERT_NE(element, nullptr);
    HWND window = this->WindowOf(element);
    ASSERT_TRUE(IsWindow(window));
    EXPECT_TRUE(element->IsWindowBound());
    EXPECT_EQ(element->GetSavedWindowProc(), reinterpret_cast<ULONG_PTR>(&AfxWndProc));
    EXPECT_EQ(GetProp(window, kElementProp), element);
    const ULONG firstId = element->GetId();

    // Kept after the call although it asks to be destroyed after calls: it
    // goes with its window. Messages still reach the window object.
    EXPECT_EQ(SendMessage(window, kSum, 2, 3), 5);
    EXPECT_TRUE(Listed(element));

    Events().clear();
    EXPECT_TRUE(DestroyWindow(window));
    const std::vector<std::string> expected = {"window WM_NCDESTROY, listed yes", "PostNcDestroy",
                                               "element destroyed"};
    EXPECT_EQ(Events(), expected);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_TRUE(this->m_factory.GetInstances(TypeParam::kElementName).IsNull());

    ActionElement* fresh = this->Instance(TypeParam::kElementName);
    ASSERT_NE(fresh, nullptr);
    EXPECT_GT(fresh->GetId(), firstId);
    EXPECT_TRUE(IsWindow(this->WindowOf(fresh)));
}

TYPED_TEST(WindowElementTest, DestroyingOneWindowRemovesOnlyItsInstance) {
    ActionElement* first = this->Instance(TypeParam::kElementName);
    ASSERT_NE(first, nullptr);
    this->Instance(TypeParam::kElementName, 1);
    ActionFactory::ElementListPtr list = this->m_factory.GetInstances(TypeParam::kElementName);
    ASSERT_EQ(list->GetCount(), 2);
    ActionElement* second = list->GetTail().Get();
    HWND secondWindow = this->WindowOf(second);

    EXPECT_TRUE(DestroyWindow(this->WindowOf(first)));
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_EQ(list->GetHead().Get(), second);
    EXPECT_TRUE(IsWindow(secondWindow));
    EXPECT_EQ(SendMessage(secondWindow, kSum, 1, 1), 2);
}

TYPED_TEST(WindowElementTest, RemovalDuringItsOwnMessageWaitsForTheMessageToReturn) {
    ActionElement* element = this->Instance(TypeParam::kElementName);
    ASSERT_NE(element, nullptr);
    HWND window = this->WindowOf(element);
    const std::string left = "left, id " + std::to_string(element->GetId());

    Events().clear();
    EXPECT_EQ(SendMessage(window, kLeaveFactory, 0, 0), 0);
    // Deleted once the message returned; the window went with its object.
    ASSERT_GE(Events().size(), 2u);
    EXPECT_EQ(Events().front(), left);
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "element destroyed"), 1);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_TRUE(this->m_factory.GetInstances(TypeParam::kElementName).IsNull());
}

TYPED_TEST(WindowElementTest, FactoryEndTakesTheWindowWithTheElement) {
    HWND window = nullptr;
    {
        ActionFactory factory;
        Register<TypeParam>(factory);
        ASSERT_EQ(factory.Dispatch(TypeParam::kElementName, "Touch", nullptr, nullptr, 0, 0, 0), 0);
        window = this->WindowOf(factory.GetInstances(TypeParam::kElementName)->GetHead().Get());
        ASSERT_TRUE(IsWindow(window));
        Events().clear();
    }
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "element destroyed"), 1);
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(WindowBindingTest, SeparateWindowObjectPassesMessagesOnAndEndsTheElement) {
    ActionElement* element = Instance(ContainerOwnsWindow::kElementName);
    ASSERT_NE(element, nullptr);
    HWND window = WindowOf(element);
    EXPECT_EQ(element->GetSavedWindowProc(), reinterpret_cast<ULONG_PTR>(&ContainerOwnsWindow::JournalProc));
    EXPECT_NE(GetWindowLongPtr(window, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&ContainerOwnsWindow::JournalProc));

    EXPECT_EQ(SendMessage(window, kSum, 0, 0), 7);
    EXPECT_EQ(Events(), std::vector<std::string>{"journal kSum"});

    Events().clear();
    EXPECT_TRUE(DestroyWindow(window));
    const std::vector<std::string> expected = {"journal WM_NCDESTROY", "element destroyed"};
    EXPECT_EQ(Events(), expected);
    EXPECT_TRUE(m_factory.GetInstances(ContainerOwnsWindow::kElementName).IsNull());
}

TEST_F(WindowBindingTest, NoWindowIsBoundTwice) {
    ActionElement* element = Instance(ContainerOwnsWindow::kElementName);
    ASSERT_NE(element, nullptr);
    HWND window = WindowOf(element);
    const LONG_PTR bound = GetWindowLongPtr(window, GWLP_WNDPROC);

    // Again the same element, then another element on the same window.
    EXPECT_TRUE(element->AttachWindow(element->GetWindow()));
    ActionElement other;
    EXPECT_FALSE(other.AttachWindow(element->GetWindow()));
    EXPECT_FALSE(other.IsWindowBound());
    EXPECT_EQ(GetWindowLongPtr(window, GWLP_WNDPROC), bound);
    EXPECT_EQ(element->GetSavedWindowProc(), reinterpret_cast<ULONG_PTR>(&ContainerOwnsWindow::JournalProc));
    EXPECT_EQ(GetProp(window, kElementProp), element);

    Events().clear();
    EXPECT_EQ(SendMessage(window, kSum, 0, 0), 7);
    EXPECT_EQ(Events(), std::vector<std::string>{"journal kSum"});  // delivered once
}

TEST_F(WindowBindingTest, HandleThatCannotBeBoundIsLeftAlone) {
    HWND destroyed = CreateWindowEx(0, ContainerOwnsWindow::kClass, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                    nullptr, nullptr);
    ASSERT_TRUE(DestroyWindow(destroyed));
    HWND desktop = GetDesktopWindow();
    const LONG_PTR desktopProc = GetWindowLongPtr(desktop, GWLP_WNDPROC);
    for (HWND handle : {desktop, destroyed, reinterpret_cast<HWND>(0x5EED)}) {
        SCOPED_TRACE(reinterpret_cast<UINT_PTR>(handle));
        CWnd window;
        window.m_hWnd = handle;  // a window object that holds the handle without owning it
        ActionElement element;
        EXPECT_FALSE(element.AttachWindow(&window));
        EXPECT_EQ(element.GetWindow(), &window);
        EXPECT_FALSE(element.IsWindowBound());
        EXPECT_EQ(GetProp(handle, kElementProp), nullptr);
        window.m_hWnd = nullptr;
    }
    EXPECT_EQ(GetWindowLongPtr(desktop, GWLP_WNDPROC), desktopProc);
}

TEST_F(WindowBindingTest, ElementThatGoesFirstGivesTheWindowItsProcedureBack) {
    HWND window = CreateWindowEx(0, ContainerOwnsWindow::kClass, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                 nullptr, nullptr);
    m_windows.push_back(window);
    const LONG_PTR original = GetWindowLongPtr(window, GWLP_WNDPROC);
    CWnd object;
    ASSERT_TRUE(object.Attach(window));
    {
        ActionElement element;
        ASSERT_TRUE(element.AttachWindow(&object));
        EXPECT_NE(GetWindowLongPtr(window, GWLP_WNDPROC), original);
    }
    EXPECT_EQ(GetWindowLongPtr(window, GWLP_WNDPROC), original);
    EXPECT_EQ(GetProp(window, kElementProp), nullptr);
    Events().clear();
    EXPECT_EQ(SendMessage(window, kSum, 0, 0), 7);
    EXPECT_EQ(Events(), std::vector<std::string>{"journal kSum"});
}

// Another procedure installed over the element's: when the element goes, its
// procedure stays in the chain and forwards to the one it had saved.
LONG_PTR g_outerPrevious = 0;
LRESULT CALLBACK OuterProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kSum) Events().push_back("outer kSum");
    return CallWindowProc(reinterpret_cast<WNDPROC>(g_outerPrevious), window, message, wParam, lParam);
}

TEST_F(WindowBindingTest, ElementUnderAnotherProcedureKeepsTheChainWhole) {
    HWND window = CreateWindowEx(0, ContainerOwnsWindow::kClass, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                 nullptr, nullptr);
    m_windows.push_back(window);
    CWnd object;
    ASSERT_TRUE(object.Attach(window));
    {
        ActionElement element;
        ASSERT_TRUE(element.AttachWindow(&object));
        g_outerPrevious = SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&OuterProc));
    }
    Events().clear();
    EXPECT_EQ(SendMessage(window, kSum, 0, 0), 7);
    const std::vector<std::string> expected = {"outer kSum", "journal kSum"};
    EXPECT_EQ(Events(), expected);
    // A window whose chain still holds the runtime's procedure takes no
    // second element.
    ActionElement late;
    EXPECT_FALSE(late.AttachWindow(&object));
    Events().clear();
    EXPECT_EQ(SendMessage(window, kSum, 0, 0), 7);
    EXPECT_EQ(Events(), expected);
}

TEST_F(WindowBindingTest, WindowMadeAfterAttachmentIsNotBound) {
    // Made the way the host makes an element for a window to come.
    ActionFactory::ElementListPtr list = m_factory.GetOrCreateInstances(ContainerLateWindow::kElementName, 0);
    ASSERT_TRUE(list);
    ActionElement* element = list->GetHead().Get();
    list.Release();
    CWnd* window = element->GetWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    HWND handle = WindowOf(element);
    EXPECT_FALSE(element->IsWindowBound());
    EXPECT_EQ(GetWindowLongPtr(handle, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&AfxWndProc));
    EXPECT_EQ(GetProp(handle, kElementProp), nullptr);

    // Kept through its window after a call; still listed once the window is
    // gone, until the next call.
    EXPECT_EQ(Instance(ContainerLateWindow::kElementName), element);
    EXPECT_TRUE(DestroyWindow(handle));
    EXPECT_EQ(m_factory.GetInstances(ContainerLateWindow::kElementName)->GetHead().Get(), element);
    EXPECT_EQ(Instance(ContainerLateWindow::kElementName), nullptr);
}

// An element that is a window does its work with its window; called by name
// while it has none (no such window is open, or its window is gone), it is
// dropped after the call whatever its flags, so that it cannot answer later
// calls meant for an instance that has a window.
TEST_F(WindowBindingTest, AWindowElementCalledWithoutAWindowGoesAfterTheCall) {
    const char* name = ContainerLateWindow::kElementName;
    for (LONG broadcast : {0, 2}) {
        SCOPED_TRACE(broadcast);
        EXPECT_EQ(m_factory.Dispatch(name, "Touch", nullptr, nullptr, broadcast, 0, 0), 0);
        EXPECT_TRUE(m_factory.GetInstances(name).IsNull());
    }

    // Next to an instance with a window, a further one made by the call goes.
    ActionFactory::ElementListPtr list = m_factory.GetOrCreateInstances(name, 0);
    ASSERT_TRUE(list);
    ActionElement* windowed = list->GetHead().Get();
    list.Release();
    ASSERT_TRUE(windowed->GetWindow()->CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    WindowOf(windowed);
    EXPECT_EQ(m_factory.Dispatch(name, "Touch", nullptr, nullptr, 0, 0, 1), 0);
    list = m_factory.GetInstances(name);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->GetCount(), 1);
    EXPECT_EQ(list->GetHead().Get(), windowed);
}

}  // namespace
