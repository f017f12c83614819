// `xmlres render`: windows of the sample resource set written to PNG files
// and read back with the decoder, and the failures with their exit codes
// and messages.
#include <cstdint>

#include "platform/PngDecoder.h"
#include "tools/tests/XmlResTestSupport.h"

namespace {

// The sample set is rendered from its built folder.
const std::filesystem::path kResources = TETRAD_RESOURCE_DIR;

class XmlResRenderTest : public ScratchFolderTest {
protected:
    // EXPECT is used rather than ASSERT because ASSERT macros can only be used in functions
    // returning void. A failed decode returns an empty image, and the size ASSERTs in the caller
    // then stop the case.
    static PixelImage Decode(const std::filesystem::path& path) {
        const std::string bytes = ReadBytes(path);
        PixelImage image;
        EXPECT_TRUE(DecodePng(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &image)) << path;
        return image;
    }
};

// What the windows paint is their own affair; their size, and where their
// shape lets the screen through, is the descriptor's.
TEST_F(XmlResRenderTest, TopLevelWindowsAreWrittenAtTheirSizeWithTheirShape) {
    // A pixel coordinate and the alpha expected there, which is the top byte of the decoded 32-bit
    // pixel.
    struct Probe {
        int x, y;
        std::uint32_t alpha;
    };
    struct Case {
        const char* window;
        std::uint32_t width, height;
        std::vector<Probe> probes;
    };
    // The corner regions run over x 0–3 and 296–299 on rows 0–3. So (4,0), (0,4) and (295,3) lie
    // just outside a cut and take alpha 230.
    const Case cases[] = {
        // Opaque, not layered.
        {"MainWindow", 800, 600, {{100, 100, 255}, {400, 300, 255}, {700, 500, 255}}},
        // The custom window of a module, created plainly: its image's two
        // 4 x 4 corner regions are cut out, and it is layered at alpha 230.
        {"MastersChannelAlert", 300, 150,
         {{0, 0, 0}, {3, 3, 0}, {4, 0, 230}, {0, 4, 230}, {295, 3, 230}, {296, 0, 0}, {299, 3, 0}, {150, 75, 230},
          {150, 100, 230}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        const auto path = Path(std::string(c.window) + ".png");
        XmlResRun run = RunXmlResWith({"render", (kResources / "main.xml").string(), c.window, "--out", path});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // The printed byte count is compared with the size of the written file on disk.
        EXPECT_EQ(run.out, "wrote " + path.string() + " (" + std::to_string(c.width) + " x " +
                               std::to_string(c.height) + " pixels, " +
                               std::to_string(std::filesystem::file_size(path)) + " bytes)\n");
        EXPECT_TRUE(run.err.empty()) << run.err;
        const PixelImage image = Decode(path);
        ASSERT_EQ(image.width, c.width);
        ASSERT_EQ(image.height, c.height);
        for (const Probe& probe : c.probes)
            EXPECT_EQ(image.pixels[static_cast<size_t>(probe.y) * c.width + probe.x] >> 24, probe.alpha)
                << probe.x << ", " << probe.y;
    }
}

TEST_F(XmlResRenderTest, FailuresExitWithTheirCodeAndAOneLineMessage) {
    const std::string main = (kResources / "main.xml").string();
    const std::string out = Path("out.png").string();
    // The usage text follows only the argument errors, which exit with 2. Failures found after
    // parsing exit with 1 and end after their single line.
    const std::string usage = "\nusage: xmlres render [--root DIR] [--specific DIR] MAIN WINDOW --out FILE.png\n";
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string message;
    };
    const Case cases[] = {
        {{"render"}, 2, "xmlres: missing MAIN for render" + usage},
        {{"render", main}, 2, "xmlres: missing WINDOW for render" + usage},
        {{"render", main, "MainWindow"}, 2, "xmlres: missing --out FILE.png for render" + usage},
        {{"render", main, "MainWindow", "--out"}, 2, "xmlres: missing FILE.png after --out" + usage},
        {{"render", main, "MainWindow", "Other", "--out", out}, 2, "xmlres: unexpected argument: Other" + usage},
        {{"render", "--size", "2", main, "MainWindow", "--out", out}, 2,
         "xmlres: unknown option for render: --size" + usage},
        {{"render", main, "NoSuchWindow", "--out", out}, 1,
         "xmlres: no window descriptor named NoSuchWindow in " + main + "\n"},
        {{"render", main, "MainWindow.wndGameTalkView", "--out", out}, 1,
         "xmlres: MainWindow.wndGameTalkView is a child window; render takes a top-level window\n"},
        {{"render", Path("main.xml").string(), "MainWindow", "--out", out}, 1,
         "xmlres: the resource set " + Path("main.xml").string() +
             " did not load; `xmlres check` shows where it stops\n"},
        {{"render", main, "MainWindow", "--out", Path("missing/out.png").string()}, 1,
         "xmlres: cannot write " + Path("missing/out.png").string() + ": No such file or directory\n"},
    };
    for (const Case& c : cases) {
        XmlResRun run = RunXmlResWith(c.args);
        SCOPED_TRACE(c.message);
        EXPECT_EQ(run.exitCode, c.exitCode);
        // Only the first message.size() bytes of the error stream are compared.
        EXPECT_EQ(run.err.substr(0, c.message.size()), c.message);
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
    // No case may leave a PNG, a partial file or the "missing" folder behind.
    EXPECT_TRUE(std::filesystem::is_empty(m_dir)) << "no file is left behind";
}

}  // namespace
