// tetrad-host `render`: a named window and the whole screen written to PNG
// files and read back with the decoder, and the failures with their exit
// codes and messages.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/tests/HostRun.h"
#include "platform/PngDecoder.h"
#include "platform/WinGdi.h"
#include "platform/WinUser.h"
#include "platform/gdi/ScreenComposer.h"
#include "platform/gdi/WinGdiRaster.h"

namespace {

using host_test::HostRun;
using host_test::RunHost;

const std::string kTestModules = TETRAD_TEST_MODULE_DIR;

constexpr COLORREF kTestColour = RGB(12, 34, 56);
// kTestColour as the decoder returns it: alpha 0xFF, then red 12 = 0x0C, green 34 = 0x22 and blue
// 56 = 0x38.
constexpr std::uint32_t kTestPixel = 0xFF0C2238u;

// Paints itself in kTestColour.
LRESULT CALLBACK TestColourProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Only WM_PAINT is handled; every other message goes to the default procedure.
    if (message != WM_PAINT) return DefWindowProc(window, message, wParam, lParam);
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window, &paint);
    // Each paint creates one brush and deletes it once FillRect has used it, before EndPaint.
    HBRUSH brush = CreateSolidBrush(kTestColour);
    RECT client{};
    GetClientRect(window, &client);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    EndPaint(window, &paint);
    return 0;
}

class HostRenderTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the trailing XXXXXX in place, so the pattern must be a writable string
        // passed through data(). Each test gets a fresh folder.
        std::string pattern = (std::filesystem::temp_directory_path() / "host-render-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override {
        // The test window goes before the folder. The error_code overload of remove_all keeps a
        // failed removal from throwing out of TearDown.
        if (m_window != nullptr) DestroyWindow(m_window);
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

    // A window of this process that the host's run sees as one of its own
    // top-level windows: topmost, so that it lies above the main window,
    // over the main window's lower right corner (800 x 600) and beyond.
    void MakeTestWindow() {
        WNDCLASS wndClass{};
        wndClass.lpfnWndProc = &TestColourProc;
        wndClass.lpszClassName = "HostRenderTestWindow";
        // The result of RegisterClass is not checked; only the window creation below is asserted.
        RegisterClass(&wndClass);
        // The popup covers x 700..899 and y 500..649. It overlaps the main window from (700,500)
        // to (799,599) and reaches 100 pixels to the right and 50 below it.
        m_window = CreateWindowEx(WS_EX_TOPMOST, "HostRenderTestWindow", "", WS_POPUP | WS_VISIBLE, 700, 500, 200,
                                  150, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(m_window, nullptr);
    }

    std::string Path(const std::string& name) const { return (m_dir / name).string(); }

    static PixelImage Decode(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        // The whole file is read. A missing or unreadable file gives empty bytes, and the EXPECT
        // on DecodePng then reports the path.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        PixelImage image;
        EXPECT_TRUE(DecodePng(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &image)) << path;
        return image;
    }

    static std::uint32_t At(const PixelImage& image, int x, int y) {
        // Pixels are stored row by row, so (x, y) is index y * width + x. at() throws rather than
        // reading past the end of the buffer.
        return image.pixels.at(static_cast<size_t>(y) * image.width + x);
    }

    std::filesystem::path m_dir;
    HWND m_window = nullptr;
};

TEST_F(HostRenderTest, RenderWritesTheNamedWindowAloneAndTheScreenWithEveryWindow) {
    MakeTestWindow();
    const std::string window = Path("main.png");
    const std::string screen = Path("screen.png");
    // "then" chains both renders into one run, so both pictures come from the same state while the
    // test window is alive.
    HostRun run = RunHost({"--modules", kTestModules, "render", "MainWindow", "--out", window, "then", "render",
                           "--all", "--out", screen});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Each render prints one line with the pixel size and the byte count, and the byte count is
    // checked against the file actually written.
    EXPECT_EQ(run.out, "wrote " + window + " (800 x 600 pixels, " +
                           std::to_string(std::filesystem::file_size(window)) + " bytes)\n" + "wrote " + screen +
                           " (900 x 650 pixels, " + std::to_string(std::filesystem::file_size(screen)) +
                           " bytes)\n");

    const PixelImage main = Decode(window);
    ASSERT_EQ(main.width, 800u);
    ASSERT_EQ(main.height, 600u);
    // The window alone: the test window above it is not in its picture.
    EXPECT_NE(At(main, 750, 550), kTestPixel);
    EXPECT_EQ(At(main, 750, 550) >> 24, 0xFFu) << "the main window is opaque";

    const PixelImage all = Decode(screen);
    // 900 x 650 is the bounding box of the main window, (0,0)-(800,600), and the test window,
    // (700,500)-(900,650).
    ASSERT_EQ(all.width, 900u);
    ASSERT_EQ(all.height, 650u);
    const std::uint32_t desktop = ScreenComposer::DesktopPixel();
    struct Probe {
        int x, y;
        std::uint32_t pixel;
    };
    // (699,499) is the last main-window pixel outside the test window. (700,500) and (899,649) are
    // the first and last pixels of the test window, which lies on top. (850,100) is right of the
    // main window and above the test window, and (100,620) is below the main window and left of
    // the test window, so both show the desktop.
    const Probe probes[] = {
        {100, 100, At(main, 100, 100)}, {400, 300, At(main, 400, 300)}, {699, 499, At(main, 699, 499)},
        {700, 500, kTestPixel},        {899, 649, kTestPixel},         {850, 100, desktop},
        {100, 620, desktop},
    };
    for (const Probe& probe : probes)
        EXPECT_EQ(At(all, probe.x, probe.y), probe.pixel) << probe.x << ", " << probe.y;
}

TEST_F(HostRenderTest, FailuresExitWithTheirCodeAndAOneLineMessage) {
    // Usage errors end with this usage line; failures while running end after their one-line
    // message.
    const std::string usage = "\nusage: tetrad-host render (NAME | --all) --out FILE.png\n";
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string message;
    };
    // Exit 2 marks usage errors found before anything runs, as in "windows then render", where
    // windows prints nothing. Exit 1 marks failures while running: an unknown window, an
    // unwritable path, or a hidden window.
    const Case cases[] = {
        {{"render"}, 2, "tetrad-host: missing NAME or --all for render" + usage},
        {{"render", "MainWindow"}, 2, "tetrad-host: missing --out FILE.png for render" + usage},
        {{"render", "MainWindow", "--out"}, 2, "tetrad-host: missing FILE.png after --out" + usage},
        {{"render", "MainWindow", "--all", "--out", Path("x.png")}, 2,
         "tetrad-host: render takes one NAME or --all" + usage},
        {{"render", "--all", "--scale", "2", "--out", Path("x.png")}, 2,
         "tetrad-host: unknown option for render: --scale" + usage},
        {{"windows", "then", "render", "--out", Path("x.png")}, 2,
         "tetrad-host: missing NAME or --all for render" + usage},
        {{"render", "NoSuchWindow", "--out", Path("x.png"), "then", "windows"}, 1,
         "tetrad-host: no live window named NoSuchWindow; `windows` lists them\n"},
        {{"render", "MainWindow", "--out", Path("missing/x.png")}, 1,
         "tetrad-host: cannot write " + Path("missing/x.png") + ": No such file or directory\n"},
        {{"call", "ContainerXmlUISystem", "ShowWindow", "--in",
          R"({"children":{"name":{"value":"MainWindow.wndGameTalkView"},"cmdshow":{"value":0}}})", "then",
          "render", "MainWindow.wndGameTalkView", "--out", Path("x.png")},
         1, "tetrad-host: cannot render MainWindow.wndGameTalkView: the window is hidden\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"--modules", kTestModules};
        args.insert(args.end(), c.args.begin(), c.args.end());
        HostRun run = RunHost(args);
        SCOPED_TRACE(run.out);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        // The expected message must be a prefix of stderr; whatever follows it is not checked.
        EXPECT_EQ(run.err.substr(0, c.message.size()), c.message);
        if (c.exitCode == 2) {
            EXPECT_TRUE(run.out.empty()) << "nothing runs after a usage error";
        }
        // No case may print a window tree. For the NoSuchWindow case this shows that the trailing
        // "windows" never ran.
        EXPECT_EQ(run.out.find("MainWindow id="), std::string::npos) << "the chain stops at the failure";
    }
    // The cases name x.png in this folder or in a subfolder that does not exist, and none of them
    // may leave a file written.
    EXPECT_TRUE(std::filesystem::is_empty(m_dir)) << "no file is left behind";
}

}  // namespace
