// Loading shared libraries and resolving their symbols through module handles.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "platform/LibraryLoader.h"
#include "platform/WinUser.h"

namespace {

// System libraries every build machine has: the C math library (already
// loaded by the C++ runtime) and the password-hashing library libcrypt (an
// essential package; nothing this test program links uses it, whereas zlib
// comes in with FreeType).
constexpr const char* kMathLibrary = "libm.so.6";
constexpr const char* kCryptLibrary = "libcrypt.so.1";

TEST(LibraryLoader, MissingFileGivesNullAndAReason) {
    const char* missing = "/nonexistent/dir/libtetrad-missing.so";
    EXPECT_EQ(LoadLibrary(missing), nullptr);
    EXPECT_NE(GetLastLoadError().find("libtetrad-missing.so"), std::string::npos) << GetLastLoadError();
}

TEST(LibraryLoader, EmptyOrNullNameIsNotTheProgram) {
    for (const char* name : {static_cast<const char*>(nullptr), ""}) {
        EXPECT_EQ(LoadLibrary(name), nullptr);
        EXPECT_FALSE(GetLastLoadError().empty());
    }
}

TEST(LibraryLoader, ResolvesSymbolsOfALoadedLibrary) {
    HMODULE math = LoadLibrary(kMathLibrary);
    ASSERT_NE(math, nullptr) << GetLastLoadError();
    auto cosine = reinterpret_cast<double (*)(double)>(GetProcAddress(math, "cos"));
    ASSERT_NE(cosine, nullptr);
    EXPECT_EQ(cosine(0.0), 1.0);

    EXPECT_EQ(GetProcAddress(math, "tetrad_no_such_symbol"), nullptr);
    EXPECT_NE(GetLastLoadError().find("tetrad_no_such_symbol"), std::string::npos) << GetLastLoadError();
    EXPECT_EQ(GetProcAddress(math, nullptr), nullptr);
    EXPECT_EQ(GetProcAddress(nullptr, "cos"), nullptr);

    EXPECT_NE(GetModuleFileName(math).find("libm"), std::string::npos) << GetModuleFileName(math);
    EXPECT_EQ(GetModuleHandle(kMathLibrary), math);
    EXPECT_TRUE(FreeLibrary(math));
    EXPECT_FALSE(FreeLibrary(nullptr));
}

TEST(LibraryLoader, ProgramHandleAndUnloadedNames) {
    HMODULE self = GetModuleHandle(nullptr);
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(GetModuleHandle(nullptr), self);
    const std::string path = GetModuleFileName(self);
    EXPECT_EQ(path.front(), '/');
    EXPECT_NE(path.find("platform_tests"), std::string::npos) << path;

    EXPECT_EQ(GetModuleHandle("libtetrad-never-loaded.so"), nullptr);
    EXPECT_FALSE(GetLastLoadError().empty());
    EXPECT_EQ(GetModuleFileName(nullptr), "");
}

TEST(LibraryLoader, SymbolsOfALoadedLibraryStayLocal) {
    if (GetModuleHandle(kCryptLibrary) != nullptr)
        GTEST_SKIP() << kCryptLibrary << " is already part of the program";
    HMODULE library = LoadLibrary(kCryptLibrary);
    ASSERT_NE(library, nullptr) << GetLastLoadError();
    EXPECT_NE(GetProcAddress(library, "crypt_gensalt"), nullptr);
    // The program's own scope does not see symbols of a library it loaded.
    EXPECT_EQ(GetProcAddress(GetModuleHandle(nullptr), "crypt_gensalt"), nullptr);
    EXPECT_TRUE(FreeLibrary(library));
}

// A window class registered by a library's code (under the library's
// instance handle) must not outlive the library: a window made from it later
// would run a procedure that is no longer mapped.
TEST(LibraryLoader, UnloadingALibraryDropsTheWindowClassesItRegistered) {
    if (GetModuleHandle(kCryptLibrary) != nullptr)
        GTEST_SKIP() << kCryptLibrary << " is already part of the program";
    HMODULE library = LoadLibrary(kCryptLibrary);
    ASSERT_NE(library, nullptr) << GetLastLoadError();
    Dl_info info{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(GetProcAddress(library, "crypt_gensalt")), &info), 0);
    WNDCLASS wndClass{};
    wndClass.lpfnWndProc = ::DefWindowProc;
    wndClass.hInstance = static_cast<HINSTANCE>(info.dli_fbase);
    wndClass.lpszClassName = "LibraryOwnedClass";
    ASSERT_NE(RegisterClass(&wndClass), 0);
    WNDCLASS found{};
    EXPECT_TRUE(GetClassInfo(nullptr, "LibraryOwnedClass", &found));  // any instance's class of that name

    EXPECT_TRUE(FreeLibrary(library));
    EXPECT_FALSE(GetClassInfo(nullptr, "LibraryOwnedClass", &found));
    EXPECT_FALSE(GetClassInfo(wndClass.hInstance, "LibraryOwnedClass", &found));
}

TEST(LibraryLoader, ErrorTextBelongsToTheThread) {
    LoadLibrary("/nonexistent/libtetrad-first.so");
    std::string otherError;
    std::thread other([&] {
        LoadLibrary("/nonexistent/libtetrad-second.so");
        otherError = GetLastLoadError();
    });
    other.join();
    EXPECT_NE(otherError.find("libtetrad-second.so"), std::string::npos);
    EXPECT_NE(GetLastLoadError().find("libtetrad-first.so"), std::string::npos);
}

}  // namespace
