// Helpers of the file cache tests: a scratch directory removed afterwards, a
// window that records the messages posted to it, and a bounded message pump.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/WinBase.h"
#include "platform/WinUser.h"

struct PostedMessage {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const PostedMessage&) const = default;
};

class CacheTestBase : public testing::Test {
public:
    static std::vector<PostedMessage>& Posted() {
        static std::vector<PostedMessage> posted;
        return posted;
    }

    static LRESULT CALLBACK SinkProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message >= WM_USER) Posted().push_back({window, message, wParam, lParam});
        return DefWindowProc(window, message, wParam, lParam);
    }

    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    static void WriteFile(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // The names in a directory (hidden ones too), sorted; none when it is
    // missing.
    static std::vector<std::string> FilesIn(const std::string& directory) {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(directory, error))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

protected:
    void SetUp() override {
        WNDCLASS wndClass{};
        wndClass.lpfnWndProc = &SinkProc;
        wndClass.lpszClassName = "FileCacheSink";
        RegisterClass(&wndClass);  // fails harmlessly after the first test
        Posted().clear();
        // A parameterised test's name holds a '/'.
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        m_root = std::filesystem::temp_directory_path() / ("tetrad-cache-" + std::to_string(getpid()) + "-" + name);
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
    }

    void TearDown() override {
        for (HWND window : m_windows) DestroyWindow(window);
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
        Posted().clear();
        std::filesystem::remove_all(m_root);
    }

    HWND MakeSink() {
        HWND window = CreateWindowEx(0, "FileCacheSink", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        m_windows.push_back(window);
        return window;
    }

    // Dispatches posted messages until `count` were recorded or a few seconds
    // passed; true when they came.
    static bool PumpUntil(std::size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Posted().size() < count && std::chrono::steady_clock::now() < deadline) {
            MSG msg;
            while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
            if (Posted().size() < count) Sleep(10);
        }
        return Posted().size() >= count;
    }

    // Dispatches whatever is posted for a short while (to see that nothing
    // more comes).
    static void PumpFor(DWORD milliseconds) {
        for (DWORD waited = 0; waited < milliseconds; waited += 10) {
            MSG msg;
            while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
            Sleep(10);
        }
    }

    std::string Dir(const std::string& name) const { return (m_root / name).string() + "/"; }

    std::filesystem::path m_root;
    std::vector<HWND> m_windows;
};
