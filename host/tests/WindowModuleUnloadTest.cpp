// A module that worked on the host's window system, on the host's threads,
// still unloads for real: running its copy of the window code registered no
// per-thread destructor inside it. The thread-exit notification stays the
// host's, and still closes the queue of a thread that only the module's code
// gave one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "action/CallElement.h"
#include "host/ModuleHost.h"
#include "platform/CWnd.h"
#include "platform/LibraryLoader.h"
#include "platform/WinUser.h"
#include "platform/WindowSystem.h"

namespace {

const std::string kWindowModule = std::string(TETRAD_TEST_MODULE_DIR) + "/window/TestWindowModule.so";
constexpr const char* kModuleName = "testwindowmodule";

// The module makes a window and takes a message on the calling thread, in
// the host's window system.
LONG UseWindowsInModule(HWND hostWindow = nullptr) {
    CZelVariant in;
    in.Child("windowsystem")->SetPtr(&WindowSystem::Get());
    in.Child("hostwindow")->SetPtr(hostWindow);
    return CallElement("ContainerWindowUser", "UseWindows", &in, nullptr, kModuleName);
}

TEST(WindowModuleUnloadTest, ModuleThatUsedTheHostsWindowSystemUnloads) {
    auto host = std::make_unique<ModuleHost>();
    host->EnterHostElements();
    std::string error;
    ASSERT_TRUE(host->LoadModule(kWindowModule, error)) << error;

    LONG workerResult = -1;
    DWORD workerId = 0;
    std::thread worker([&] {
        workerId = GetCurrentThreadId();
        workerResult = UseWindowsInModule();
    });
    worker.join();
    EXPECT_EQ(workerResult, 0);
    ASSERT_NE(workerId, 0u);
    EXPECT_EQ(WindowSystem::Get().Threads().Find(workerId), nullptr) << "the ended thread's queue was not closed";

    // This thread lives on past the unload.
    EXPECT_EQ(UseWindowsInModule(), 0);
    EXPECT_NE(WindowSystem::Get().Threads().Find(GetCurrentThreadId()), nullptr);

    host->UnloadAll();
    EXPECT_EQ(GetModuleHandle(kWindowModule.c_str()), nullptr) << "the module stayed loaded";
    host.reset();
}

TEST(WindowModuleUnloadTest, TemporaryWindowObjectsAModuleAskedForOutliveIt) {
    WNDCLASS wndClass{};
    wndClass.lpfnWndProc = &DefWindowProc;
    wndClass.lpszClassName = "WindowModuleUnloadTestHost";
    ASSERT_NE(RegisterClass(&wndClass), 0);
    HWND hostWindow = CreateWindowEx(0, wndClass.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                     nullptr, nullptr);
    ASSERT_NE(hostWindow, nullptr);

    auto host = std::make_unique<ModuleHost>();
    host->EnterHostElements();
    std::string error;
    ASSERT_TRUE(host->LoadModule(kWindowModule, error)) << error;
    EXPECT_EQ(UseWindowsInModule(hostWindow), 0);
    CWnd* temporary = CWnd::FromHandle(hostWindow);
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(temporary->GetSafeHwnd(), hostWindow);
    host->UnloadAll();
    ASSERT_EQ(GetModuleHandle(kWindowModule.c_str()), nullptr);

    // The module's request made the object; deleting it runs no module code.
    CWnd::DeleteTempMap();
    EXPECT_TRUE(::DestroyWindow(hostWindow));
    EXPECT_TRUE(UnregisterClass(wndClass.lpszClassName, nullptr));
    host.reset();
}

}  // namespace
