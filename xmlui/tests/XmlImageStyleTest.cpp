// What XML windows hand their drawn controls: how each face and background
// image is drawn (from the image's description and the descriptor's "BG"),
// image files by path, a picture's frames; their icons and cursors; and why
// a described window was left out.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/IconTable.h"
#include "platform/tests/IconFileBuilder.h"
#include "xmlui/XmlButton.h"
#include "platform/WinGdi.h"
#include "xmlui/XmlDialog.h"
#include "xmlui/XmlImageSystem.h"
#include "xmlui/XmlNormalWnd.h"
#include "xmlui/XmlPicture.h"
#include "xmlui/XmlScriptSystem.h"
#include "xmlui/tests/XmlWndFixture.h"

namespace {

// Image descriptions loaded by every fixture: draw types with and without a mask colour, an alpha
// value, and two multi-frame images, where "strip" gives four cells but lists only two frame
// rectangles and one region.
const char* const kImages = R"(<IMAGE_INFO>
    <IMAGE name="keyed" file="keyed.bmp" drawtype="TRANSPARENT" maskcolor="#00FF00"/>
    <IMAGE name="masked" file="masked.bmp" maskcolor="#0000FF"/>
    <IMAGE name="keyless" file="keyless.bmp" drawtype="TRANSPARENT"/>
    <IMAGE name="blended" file="blended.png" drawtype="ALPHABLEND" alphavalue="200"/>
    <IMAGE name="plain" file="plain.bmp" drawtype="OPAQUE"/>
    <IMAGE name="strip" file="strip.bmp" count="4" delay="80" maskcolor="magenta" drawtype="TRANSPARENT">
        <RECT x="0" y="0" cx="10" cy="8"/>
        <RECT x="10" y="0" cx="10" cy="8"/>
        <REGION x="0" y="0" cx="2" cy="2"/>
    </IMAGE>
    <IMAGE name="spinner" file="spinner.bmp" count="3" delay="50"/>
</IMAGE_INFO>)";

// One button per case of BG over an image description.
const char* const kButtons = R"(
<CONTAINER name="Box" type="CTRL_TYPE_NORMAL" style="WS_POPUP">
    <COORD x="0" y="0" cx="400" cy="300"/>
    <BG image="blended" alphablend="100" bkmode="TRANSPARENT"/>
    <CONTROL name="btnKeyed" type="CTRL_TYPE_BUTTON" style="WS_CHILD"><BG image="keyed"/></CONTROL>
    <CONTROL name="btnMasked" type="CTRL_TYPE_BUTTON" style="WS_CHILD"><BG image="masked"/></CONTROL>
    <CONTROL name="btnKeyless" type="CTRL_TYPE_BUTTON" style="WS_CHILD"><BG image="keyless"/></CONTROL>
    <CONTROL name="btnBlended" type="CTRL_TYPE_BUTTON" style="WS_CHILD"><BG image="blended"/></CONTROL>
    <CONTROL name="btnAlpha" type="CTRL_TYPE_BUTTON" style="WS_CHILD"><BG image="blended" alphablend="300"/></CONTROL>
    <CONTROL name="btnPlainAlpha" type="CTRL_TYPE_BUTTON" style="WS_CHILD"><BG image="plain" alphablend="90"/></CONTROL>
    <CONTROL name="btnBlendMode" type="CTRL_TYPE_BUTTON" style="WS_CHILD"><BG image="keyed" bkmode="ALPHABLEND"/></CONTROL>
    <CONTROL name="btnKeyMode" type="CTRL_TYPE_BUTTON" style="WS_CHILD"><BG image="plain" bkmode="TRANSPARENT"/></CONTROL>
    <CONTROL name="btnFile" type="CTRL_TYPE_BUTTON" style="WS_CHILD"><BG image="direct.bmp"/></CONTROL>
    <CONTROL name="btnStrip" type="CTRL_TYPE_BUTTON" style="WS_CHILD"><BG image="strip"/></CONTROL>
    <CONTROL name="picSpinner" type="CTRL_TYPE_PICTURE" style="WS_CHILD">
        <BG image="spinner"/>
        <DRAWMODE mode="DRAW_MODE_TRTIMER"/>
    </CONTROL>
    <CONTROL name="picStill" type="CTRL_TYPE_PICTURE" style="WS_CHILD"><BG image="plain"/></CONTROL>
</CONTAINER>)";

// COLORREF keeps red in the low byte, so magenta (red 255, blue 255) is 0xFF00FF; it is also the
// key colour expected whenever an image is keyed without a "maskcolor".
constexpr UINT kTransparent = CZelImageStyle::kTransparent;
constexpr UINT kOpaque = CZelImageStyle::kOpaque;
constexpr UINT kAlphaBlend = CZelImageStyle::kAlphaBlend;
constexpr COLORREF kNoMask = CZelImageStyle::kNoMask;
constexpr COLORREF kMagenta = 0xFF00FF;

// Each test gets a fresh temporary folder that serves as both script-system folders, so every
// image file resolves to m_dir plus its file name.
class XmlImageStyleTest : public XmlWndFixture {
protected:
    void SetUp() override {
        XmlWndFixture::SetUp();
        // mkdtemp fills in the XXXXXX of the buffer in place; the trailing slash added afterwards
        // makes the expected paths simply m_dir + "name".
        std::string pattern = testing::TempDir() + "tetrad-style.XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern + "/";
        // Only the folders matter: the main file is not there.
        XmlScriptSystem::GetInstance()->Initialize(m_dir.c_str(), m_dir.c_str(), "none.xml");
        // Loading kImages must report 1; otherwise the first recorded reason is printed.
        ASSERT_EQ(Load(kImages), 1) << FirstReason();
    }
    void TearDown() override {
        XmlWndFixture::TearDown();
        std::filesystem::remove_all(m_dir);
    }

    // Loads the descriptor of Box with all its controls and creates it; any test that creates
    // another window must load that descriptor itself.
    XmlWnd* MakeBox() {
        LoadGui(kButtons);
        return Make("Box");
    }

    std::string m_dir;
};

// Each button's style comes from its image's description, with the "BG" attributes laid over it.
TEST_F(XmlImageStyleTest, EachControlIsToldHowItsFaceIsDrawn) {
    XmlWnd* box = MakeBox();
    ASSERT_NE(box, nullptr);
    struct Case {
        const char* name;
        UINT drawType;
        COLORREF mask;
        BYTE alpha;
    };
    // "#0000FF" is read as red-green-blue, so blue lands in the high byte of the COLORREF
    // (0xFF0000); "alphablend" 300 keeps only its low byte, 300 - 256 = 44.
    const Case cases[] = {
        {"btnKeyed", kTransparent, 0x00FF00, 255},      // as described; no "alphavalue": 255
        {"btnMasked", kTransparent, 0xFF0000, 255},     // a mask colour without a draw type keys
        {"btnKeyless", kTransparent, kMagenta, 255},    // keyed without a colour: magenta
        {"btnBlended", kAlphaBlend, kNoMask, 200},
        {"btnAlpha", kAlphaBlend, kNoMask, 44},         // "alphablend" wins, its low byte
        {"btnPlainAlpha", kOpaque, kNoMask, 90},        // the value only: an opaque image stays opaque
        {"btnBlendMode", kAlphaBlend, 0x00FF00, 255},   // "bkmode" replaces the draw type
        {"btnKeyMode", kTransparent, kMagenta, 255},
        {"btnFile", kOpaque, kNoMask, 255},             // a file named directly: drawn plainly
    };
    // Every case name must be an XmlButton child of Box; the style is read straight from the
    // control, with no drawing involved.
    for (const Case& c : cases) {
        auto* button = dynamic_cast<XmlButton*>(box->FindChild(c.name));
        ASSERT_NE(button, nullptr) << c.name;
        const CZelImageStyle& style = button->GetImageStyle();
        EXPECT_EQ(style.drawType, c.drawType) << c.name;
        EXPECT_EQ(style.maskColor, c.mask) << c.name;
        EXPECT_EQ(style.alpha, c.alpha) << c.name;
    }
}

// The cell count (4) is kept as described even though only two frame rectangles are listed.
TEST_F(XmlImageStyleTest, CellsFramesAndRegionsReachTheControlWithTheImagesFile) {
    XmlWnd* box = MakeBox();
    ASSERT_NE(box, nullptr);
    auto* button = dynamic_cast<XmlButton*>(box->FindChild("btnStrip"));
    ASSERT_NE(button, nullptr);
    const CZelImageStyle& style = button->GetImageStyle();
    EXPECT_EQ(style.count, 4u);
    EXPECT_EQ(style.delay, 80u);
    // x/y/cx/cy become left/top/right/bottom: the second frame, x 10 and cx 10, ends at right 20.
    EXPECT_EQ(style.frames, (std::vector<RECT>{RECT{0, 0, 10, 8}, RECT{10, 0, 20, 8}}));
    EXPECT_EQ(style.regions, (std::vector<RECT>{RECT{0, 0, 2, 2}}));
    // The control receives the image's file joined to the image folder, not the image's name.
    EXPECT_EQ(button->GetImagePath(), m_dir + "strip.bmp");
}

// The spinner has three frames and the timer draw mode, so it owns a timer; the still picture has
// one frame and no timer.
TEST_F(XmlImageStyleTest, APictureLearnsItsFramesAndAnimatesOnlyWithMoreThanOne) {
    XmlWnd* box = MakeBox();
    ASSERT_NE(box, nullptr);
    auto* spinner = dynamic_cast<XmlPicture*>(box->FindChild("picSpinner"));
    auto* still = dynamic_cast<XmlPicture*>(box->FindChild("picStill"));
    ASSERT_NE(spinner, nullptr);
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(spinner->GetFrameCount(), 3u);
    EXPECT_EQ(spinner->GetImageStyle().delay, 50u);
    EXPECT_EQ(spinner->GetDrawMode(), static_cast<DWORD>(DRAW_MODE_TRTIMER));
    EXPECT_NE(spinner->GetTimer(), nullptr);
    EXPECT_EQ(spinner->GetImage(), m_dir + "spinner.bmp");
    EXPECT_EQ(still->GetFrameCount(), 1u);
    EXPECT_EQ(still->GetTimer(), nullptr);

    // Another image by name brings its own frames and style.
    spinner->ShowSkinImage("strip");
    // After the switch the frame count and the magenta key both come from the "strip" description.
    EXPECT_EQ(spinner->GetFrameCount(), 4u);
    EXPECT_EQ(spinner->GetImageStyle().maskColor, kMagenta);
    EXPECT_EQ(spinner->GetImage(), m_dir + "strip.bmp");
    // Switching to a single-frame image removes the timer again.
    spinner->ShowSkinImage("plain");
    EXPECT_EQ(spinner->GetFrameCount(), 1u);
    EXPECT_EQ(spinner->GetTimer(), nullptr);
}

// A window's "BG" overrides outlive a later change of image, while whatever the overrides do not
// set comes from the new image.
TEST_F(XmlImageStyleTest, BackgroundsOfWindowsAndDialogsKeepTheirOverrides) {
    LoadGui(R"(
<CONTAINER name="Dlg" type="CTRL_TYPE_DIALOG" style="WS_POPUP">
    <COORD x="0" y="0" cx="200" cy="100"/>
    <BG image="keyed" alphablend="77"/>
</CONTAINER>)");
    auto* box = dynamic_cast<XmlNormalWnd*>(MakeBox());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetBackImage(), m_dir + "blended.png");
    // "bkmode" TRANSPARENT replaces the blended image's ALPHABLEND, and with no mask colour the
    // key falls back to magenta; "alphablend" 100 gives the alpha.
    EXPECT_EQ(box->GetBackImageStyle().drawType, kTransparent);  // its "bkmode"
    EXPECT_EQ(box->GetBackImageStyle().maskColor, kMagenta);
    EXPECT_EQ(box->GetBackImageStyle().alpha, 100);
    // The new image brings its file and its four cells, but the draw type and the alpha of 100
    // stay the overrides from "BG".
    box->SetBackgroundImage("strip");
    EXPECT_EQ(box->GetBackImage(), m_dir + "strip.bmp");
    EXPECT_EQ(box->GetBackImageStyle().drawType, kTransparent);
    EXPECT_EQ(box->GetBackImageStyle().alpha, 100);
    EXPECT_EQ(box->GetBackImageStyle().count, 4u);

    auto* dialog = dynamic_cast<XmlDialog*>(Make("Dlg"));
    ASSERT_NE(dialog, nullptr);
    // A dialog reports its background by image name, whereas a normal window's GetBackImage gives
    // the resolved file path.
    EXPECT_EQ(dialog->GetBackgroundImage(), "keyed");
    EXPECT_EQ(dialog->GetBackgroundStyle().drawType, kTransparent);
    EXPECT_EQ(dialog->GetBackgroundStyle().maskColor, 0x00FF00u);
    EXPECT_EQ(dialog->GetBackgroundStyle().alpha, 77);
    // The dialog has no "bkmode" of its own, so the new image's ALPHABLEND replaces the draw type
    // while "alphablend" 77 still holds.
    dialog->SetBackgroundImage("blended");
    EXPECT_EQ(dialog->GetBackgroundStyle().drawType, kAlphaBlend);
    EXPECT_EQ(dialog->GetBackgroundStyle().alpha, 77);
}

// "#PARENT" takes the parent's background file and style; a named buffer takes that image's file
// and cells.
TEST_F(XmlImageStyleTest, AWindowShowingItsParentsBackgroundDrawsItAsTheParentDoes) {
    LoadGui(R"(
<CONTAINER name="Frame" type="CTRL_TYPE_NORMAL" style="WS_POPUP">
    <COORD x="0" y="0" cx="300" cy="200"/>
    <BG image="keyed"/>
    <CONTAINER name="Panel" type="CTRL_TYPE_NORMAL" style="WS_CHILD">
        <COORD x="10" y="20" cx="100" cy="50"/>
        <BG buffer="#PARENT"/>
    </CONTAINER>
    <CONTAINER name="Named" type="CTRL_TYPE_NORMAL" style="WS_CHILD">
        <COORD x="10" y="80" cx="100" cy="50"/>
        <BG buffer="strip" bufferx="3"/>
    </CONTAINER>
</CONTAINER>)");
    XmlWnd* frame = Make("Frame");
    ASSERT_NE(frame, nullptr);
    auto* panel = dynamic_cast<XmlNormalWnd*>(frame->FindChild("Panel"));
    auto* named = dynamic_cast<XmlNormalWnd*>(frame->FindChild("Named"));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(panel->GetBackBuffer(), m_dir + "keyed.bmp");
    // The offset into the parent's image is the panel's own x of 10 from its COORD; for "Named" it
    // is the "bufferx" of 3.
    EXPECT_EQ(panel->GetBackBufferOffset().x, 10);
    EXPECT_EQ(panel->GetBackImageStyle().maskColor, 0x00FF00u);
    EXPECT_EQ(named->GetBackBuffer(), m_dir + "strip.bmp");
    EXPECT_EQ(named->GetBackBufferOffset().x, 3);
    EXPECT_EQ(named->GetBackImageStyle().count, 4u);
}

}  // namespace

namespace {

// Dialog backgrounds painted into a memory context: WM_ERASEBKGND draws the
// image by its style over what the context holds (blue here).
class XmlDialogBackgroundTest : public XmlImageStyleTest {
protected:
    // The target is a 6x1 32-bit DIB selected into a memory context and painted blue, so the
    // pixels that no background covers read back as blue.
    void SetUp() override {
        XmlImageStyleTest::SetUp();
        BITMAPINFO info{};
        info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 6, -1, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        m_bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        ASSERT_NE(m_bitmap, nullptr);
        m_dc = CreateCompatibleDC(nullptr);
        // The bitmap that was selected before is kept so TearDown can select it back before the
        // context and the bitmap are deleted.
        m_previous = SelectObject(m_dc, m_bitmap);
        for (int x = 0; x < 6; ++x) SetPixel(m_dc, x, 0, RGB(0, 0, 255));
        // Red, magenta, green, magenta.
        const std::vector<std::vector<Pixel>> row = {{{255, 0, 0}, {255, 0, 255}, {0, 255, 0}, {255, 0, 255}}};
        WriteBmp(m_dir + "row.bmp", 4, row);
        // A 2x1 PNG: red at alpha 0x80, then opaque white, in the same packing that the icon
        // fixtures use.
        icontest::Write(m_dir + "half.png", icontest::Png(icontest::Picture{2, 1, {0x80FF0000u, 0xFFFFFFFFu}, {}}));
    }
    void TearDown() override {
        SelectObject(m_dc, m_previous);
        DeleteDC(m_dc);
        DeleteObject(m_bitmap);
        XmlImageStyleTest::TearDown();
    }

    // Components in red, green, blue order; WriteBmp stores them reversed.
    struct Pixel {
        BYTE red, green, blue;
    };
    // A 24-bit bitmap file, rows top-down in `rows`.
    static void WriteBmp(const std::string& path, int width, const std::vector<std::vector<Pixel>>& rows) {
        icontest::Bytes out{'B', 'M'};
        // Each row is padded to a multiple of 4 bytes: width 4 gives (96 + 31) / 32 * 4 = 12
        // bytes, and width 1 would give 4.
        const size_t stride = (static_cast<size_t>(width) * 24 + 31) / 32 * 4;
        // The 54 bytes are the 14-byte file header plus the 40-byte info header, followed by the
        // pixel rows.
        icontest::Put32(out, static_cast<std::uint32_t>(54 + stride * rows.size()));
        icontest::Put32(out, 0);
        icontest::Put32(out, 54);
        icontest::Put32(out, 40);
        icontest::Put32(out, static_cast<std::uint32_t>(width));
        // A positive height means rows are stored bottom-up, which is why the loop below walks
        // `rows` in reverse.
        icontest::Put32(out, static_cast<std::uint32_t>(rows.size()));
        icontest::Put16(out, 1);
        icontest::Put16(out, 24);
        // Compression (BI_RGB), image size, both resolutions, colours used and important colours
        // are all written as zero.
        for (int i = 0; i < 6; ++i) icontest::Put32(out, 0);
        for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
            icontest::Bytes line;
            for (const Pixel& p : *row) line.insert(line.end(), {p.blue, p.green, p.red});
            // Padding bytes after the last pixel bring the row up to the stride.
            line.resize(stride, 0);
            out.insert(out.end(), line.begin(), line.end());
        }
        icontest::Write(path, out);
    }

    // The first six pixels after WM_ERASEBKGND of a dialog whose "BG" is `bg`.
    std::vector<COLORREF> Erase(const std::string& bg, LRESULT* result) {
        LoadGui(R"(<CONTAINER name="Dlg" type="CTRL_TYPE_DIALOG" style="WS_POPUP">
                <COORD x="0" y="0" cx="100" cy="50"/><BG )" + bg + R"(/></CONTAINER>)");
        XmlWnd* dialog = Make("Dlg");
        std::vector<COLORREF> pixels;
        if (dialog == nullptr) return pixels;
        *result = SendMessage(dialog->GetXmlHwnd(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(m_dc), 0);
        for (int x = 0; x < 6; ++x) pixels.push_back(GetPixel(m_dc, x, 0));
        DestroyWindow(dialog->GetXmlHwnd());
        return pixels;
    }

    HBITMAP m_bitmap = nullptr;
    HDC m_dc = nullptr;
    HGDIOBJ m_previous = nullptr;
};

TEST_F(XmlDialogBackgroundTest, TheBackgroundIsDrawnByItsStyle) {
    ASSERT_EQ(Load(R"(<IMAGE_INFO>
        <IMAGE name="rowKeyed" file="row.bmp" drawtype="TRANSPARENT"/>
        <IMAGE name="rowPlain" file="row.bmp"/>
        <IMAGE name="half" file="half.png" drawtype="ALPHABLEND" alphavalue="128"/>
        <IMAGE name="rowCells" file="row.bmp" count="2"/>
    </IMAGE_INFO>)"), 1) << FirstReason();
    const COLORREF blue = RGB(0, 0, 255), red = RGB(255, 0, 0), green = RGB(0, 255, 0), magenta = RGB(255, 0, 255);
    struct Case {
        const char* bg;
        LRESULT result;
        std::vector<COLORREF> pixels;
    };
    // With "alphablend" 255 the half-alpha red is added at full strength: red 128, and blue 255 *
    // (255 - 128) / 255 = 127; white is opaque, so it covers the blue entirely.
    const Case cases[] = {
        {R"(image="rowKeyed")", TRUE, {red, blue, green, blue, blue, blue}},
        {R"(image="rowPlain")", TRUE, {red, magenta, green, magenta, blue, blue}},
        // "bkmode" keys the plain image on magenta.
        {R"(image="rowPlain" bkmode="TRANSPARENT")", TRUE, {red, blue, green, blue, blue, blue}},
        // Premultiplied (128, 0, 0, a 128) at 128: red 64, blue 255 * 191 / 255;
        // opaque white at 128: 128 each over blue.
        {R"(image="half")", TRUE, {RGB(64, 0, 191), RGB(128, 128, 255), blue, blue, blue, blue}},
        {R"(image="half" alphablend="255")", TRUE, {RGB(128, 0, 127), RGB(255, 255, 255), blue, blue, blue, blue}},
        // A strip of two cells: the first.
        {R"(image="rowCells")", TRUE, {red, magenta, blue, blue, blue, blue}},
        // Nothing to draw: the context is left alone.
        {R"(image="missing.bmp")", FALSE, {blue, blue, blue, blue, blue, blue}},
        {"", FALSE, {blue, blue, blue, blue, blue, blue}},
    };
    // The context is repainted blue before every case, because each erase draws over what the
    // previous one left.
    for (const Case& c : cases) {
        for (int x = 0; x < 6; ++x) SetPixel(m_dc, x, 0, blue);
        LRESULT result = -1;
        EXPECT_EQ(Erase(c.bg, &result), c.pixels) << c.bg;
        // Only the truth of the erase result is compared, since any nonzero value counts as drawn.
        EXPECT_EQ(result != 0, c.result != 0) << c.bg;
    }
}

}  // namespace
