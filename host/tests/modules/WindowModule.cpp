// A module that works on the host's window system, for the test that such a
// module still unloads: it adopts the window system the host hands it (as a
// module shares the host's windows and queues), makes a window, takes a
// message on the calling thread and leaves no window or class behind.
#include "action/ActionElementImpl.h"
#include "action/ActionFactory.h"
#include "platform/CWnd.h"
#include "platform/WinUser.h"
#include "platform/WindowSystem.h"

namespace {

constexpr LPCSTR kClassName = "TestWindowModuleWindow";

class ContainerWindowUser : public ActionElementImpl<ContainerWindowUser> {
public:
    static constexpr const char* kElementName = "ContainerWindowUser";
    ContainerWindowUser() { RegisterMethod("UseWindows", &ContainerWindowUser::UseWindows); }

    // in.windowsystem: the host's WindowSystem; in.hostwindow (optional): a
    // window of the host without a window object, which this module then
    // looks at through a temporary one. 0 when a message posted to a window
    // of this module reached it, else E_FAIL.
    LONG UseWindows(CZelVariant* in, CZelVariant*) {
        if (in == nullptr) return E_FAIL;
        auto* host = reinterpret_cast<WindowSystem*>(in->Child("windowsystem")->GetPtr());
        if (host == nullptr) return E_FAIL;
        WindowSystem::Adopt(host);
        if (auto hostWindow = reinterpret_cast<HWND>(in->Child("hostwindow")->GetPtr()))
            if (CWnd::FromHandle(hostWindow) == nullptr) return E_FAIL;
        WNDCLASS wndClass{};
        wndClass.lpfnWndProc = &DefWindowProc;
        wndClass.lpszClassName = kClassName;
        if (RegisterClass(&wndClass) == 0) return E_FAIL;
        LONG result = PostToOwnWindow() ? 0 : E_FAIL;
        // The class names a procedure of this module, which must not outlive it.
        UnregisterClass(kClassName, nullptr);
        return result;
    }

private:
    static bool PostToOwnWindow() {
        HWND window =
            CreateWindowEx(0, kClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        if (window == nullptr) return false;
        MSG msg{};
        bool received = PostMessage(window, WM_USER, 0, 0) &&
                        PeekMessage(&msg, window, WM_USER, WM_USER, PM_REMOVE) && msg.message == WM_USER;
        DestroyWindow(window);
        return received;
    }
};

struct Registration {
    Registration() {
        ActionFactory::GetInstance()->RegisterElement(ContainerWindowUser::kElementName,
                                                      &CreateActionElement<ContainerWindowUser>);
    }
};
const Registration g_registration;

}  // namespace
