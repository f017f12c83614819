// The images of the built sample resource set: every image the skin names
// (window backgrounds, icons, title icons, grips and scroll bars of the
// window file, every description of the image file, the menus' and the
// lobby's image lists) is described in the image registry, its file lies
// where the registry's path points and decodes with the platform's picture
// decoder (icon files: a valid icon directory); backgrounds are the size of
// their windows, button strips four faces of their buttons, the alert's
// cut corners transparent.
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/GdiplusBitmap.h"
#include "tools/tests/XmlResTestSupport.h"
#include "xmlui/XmlDescriptor.h"
#include "xmlui/XmlImageRegion.h"
#include "xmlui/XmlImageSystem.h"
#include "xmlui/XmlScript.h"
#include "xmlui/XmlScriptSystem.h"
#include "xmlui/XmlUISystem.h"

namespace {

const std::filesystem::path kResources = TETRAD_RESOURCE_DIR;
const std::filesystem::path kSources = TETRAD_SOURCE_RESOURCE_DIR;

struct NamedImage {
    std::string name;
    std::string where;  // "gui.xml:12 <BG icon>"
};

// Attributes that name images, by element, in the window, image, menu and
// lobby files.
struct ImageAttribute {
    const char* file;
    const char* element;
    const char* attribute;
};
constexpr ImageAttribute kImageAttributes[] = {
    {"gui.xml", "BG", "image"},         {"gui.xml", "BG", "icon"},         {"gui.xml", "BG", "buffer"},
    {"gui.xml", "TITLE", "icon"},       {"gui.xml", "RESIZE", "image"},    {"gui.xml", "SCROLL", "image"},
    {"images.xml", "IMAGE", "name"},    {"menus.xml", "IMAGELIST", "image"}, {"lobby.xml", "IMAGELIST", "image"},
};

void CollectNames(const TiXmlElement* element, const std::string& file, std::vector<NamedImage>& names) {
    for (; element != nullptr; element = element->NextSiblingElement()) {
        for (const ImageAttribute& a : kImageAttributes) {
            const char* value = element->Attribute(a.attribute);
            // A back-buffer source may be "#PARENT" or "#SELF" instead of an image.
            if (file != a.file || element->ValueStr() != a.element || value == nullptr || *value == '#') continue;
            names.push_back({value, file + ":" + std::to_string(element->Row()) + " <" + a.element + " " +
                                        a.attribute + ">"});
        }
        CollectNames(element->FirstChildElement(), file, names);
    }
}

std::vector<NamedImage> NamesInTheSkin() {
    std::vector<NamedImage> names;
    for (const char* file : {"gui.xml", "images.xml", "menus.xml", "lobby.xml"}) {
        TiXmlDocument document;
        EXPECT_TRUE(document.LoadFile((kSources / file).string().c_str())) << file;
        CollectNames(document.RootElement(), file, names);
    }
    return names;
}

// The sizes of the images of an icon file, or an error.
struct IconDirectory {
    std::string error;
    std::set<std::pair<int, int>> sizes;
};

std::uint32_t Le(const std::string& bytes, size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value |= std::uint32_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

IconDirectory ReadIconDirectory(const std::string& bytes) {
    IconDirectory directory;
    if (bytes.size() < 6 || Le(bytes, 0, 2) != 0 || Le(bytes, 2, 2) != 1 || Le(bytes, 4, 2) == 0) {
        directory.error = "no icon directory header";
        return directory;
    }
    const size_t count = Le(bytes, 4, 2);
    if (bytes.size() < 6 + 16 * count) directory.error = "the directory is cut short";
    for (size_t i = 0; i < count && directory.error.empty(); ++i) {
        const size_t entry = 6 + 16 * i;
        const int width = Le(bytes, entry, 1) == 0 ? 256 : int(Le(bytes, entry, 1));
        const int height = Le(bytes, entry + 1, 1) == 0 ? 256 : int(Le(bytes, entry + 1, 1));
        const size_t size = Le(bytes, entry + 8, 4);
        const size_t offset = Le(bytes, entry + 12, 4);
        if (size < 40 || offset > bytes.size() || size > bytes.size() - offset) {
            directory.error = "image " + std::to_string(i) + " lies outside the file";
        } else if (bytes.compare(offset, 4, "\x89PNG") != 0 &&
                   (Le(bytes, offset, 4) != 40 || int(Le(bytes, offset + 4, 4)) != width ||
                    int(Le(bytes, offset + 8, 4)) != 2 * height)) {
            directory.error = "image " + std::to_string(i) + " has neither a bitmap header of its size nor PNG data";
        }
        directory.sizes.insert({width, height});
    }
    return directory;
}

class SampleSkinImages : public ::testing::Test {
protected:
    void SetUp() override {
        XmlScript::GetInstance();
        const std::string root = kResources.string() + "/";
        ASSERT_NE(XmlScriptSystem::GetInstance()->Initialize(root.c_str(), root.c_str(), "main.xml"), 0);
    }
    void TearDown() override { XmlScript::Release(); }

    static XmlImageSystem* Images() { return XmlImageSystem::GetInstance(); }
    static std::string PathOf(const std::string& name) { return Images()->GetImagePath(name.c_str()).str(); }

    static std::unique_ptr<Gdiplus::Bitmap> Decode(const std::string& name) {
        return std::unique_ptr<Gdiplus::Bitmap>(Gdiplus::Bitmap::FromFile(PathOf(name).c_str()));
    }

    // The window's size as laid out in its parents (anchors applied).
    static SIZE WindowSize(const std::string& fullName) {
        XmlUISystem::DescriptorPtr descriptor = XmlUISystem::GetInstance()->GetDescriptor(fullName.c_str());
        EXPECT_TRUE(descriptor) << fullName;
        if (!descriptor) return SIZE{};
        const XmlDescriptorProperty& property = *descriptor->GetProperty();
        if (property.m_parent == nullptr)
            return SIZE{LONG(property.m_coord.Width()), LONG(property.m_coord.Height())};
        SIZE parent = WindowSize(property.m_parent->GetProperty()->m_fullName.str());
        RECT placed = XmlUISystem::PlaceInParent(RECT{0, 0, parent.cx, parent.cy}, *descriptor);
        return SIZE{placed.right - placed.left, placed.bottom - placed.top};
    }

    static std::string BackgroundOf(const std::string& fullName) {
        XmlUISystem::DescriptorPtr descriptor = XmlUISystem::GetInstance()->GetDescriptor(fullName.c_str());
        return descriptor ? descriptor->GetProperty()->m_bgImage.str() : std::string();
    }

    static LONG CountOf(const std::string& name) {
        XmlImageSystem::ImagePtr info = Images()->GetImageInfo(name.c_str());
        return info ? info->m_count : 0;
    }
};

TEST_F(SampleSkinImages, EveryNamedImageIsDescribedAndItsFileDecodes) {
    const std::vector<NamedImage> names = NamesInTheSkin();
    std::set<std::string> seen;
    for (const NamedImage& named : names) seen.insert(named.name);
    // One name from each kind of place, so a walk that misses one fails.
    for (const char* name : {"lobby_back.bmp", "tetrad.ico", "title_icon.bmp", "grip.bmp", "scroll_v.bmp",
                             "btn_help_3d.png", "menu_icons.bmp", "roomimglist_poker_800"})
        EXPECT_EQ(seen.count(name), 1u) << name << " was not found in the skin's files";

    std::vector<std::string> faults;
    for (const NamedImage& named : names) {
        const std::string where = named.where + " \"" + named.name + "\": ";
        if (!Images()->GetImageInfo(named.name.c_str())) {
            faults.push_back(where + "no image of that name is described");
            continue;
        }
        const std::string path = PathOf(named.name);
        if (!std::filesystem::is_regular_file(path)) {
            faults.push_back(where + "missing file " + path);
        } else if (path.size() > 4 && path.compare(path.size() - 4, 4, ".ico") == 0) {
            IconDirectory icon = ReadIconDirectory(ReadBytes(path));
            if (!icon.error.empty()) faults.push_back(where + path + ": " + icon.error);
        } else {
            std::unique_ptr<Gdiplus::Bitmap> bitmap = Decode(named.name);
            if (!bitmap || bitmap->GetLastStatus() != Gdiplus::Ok || bitmap->GetWidth() == 0)
                faults.push_back(where + path + " does not decode");
        }
    }
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

TEST_F(SampleSkinImages, TheProgramIconHoldsA32And16PixelImage) {
    IconDirectory icon = ReadIconDirectory(ReadBytes(PathOf("tetrad.ico")));
    EXPECT_EQ(icon.error, "");
    EXPECT_EQ(icon.sizes.count({32, 32}), 1u);
    EXPECT_EQ(icon.sizes.count({16, 16}), 1u);

    // The reader refuses what is not an icon directory.
    EXPECT_NE(ReadIconDirectory(std::string("BM\0\0\0\0", 6)).error, "");
    std::string cut = ReadBytes(PathOf("tetrad.ico")).substr(0, 60);
    EXPECT_NE(ReadIconDirectory(cut).error, "");
}

// A background's frame is the size of its window: the image divided into
// its "count" frames side by side.
TEST_F(SampleSkinImages, BackgroundsAreTheSizeOfTheirWindows) {
    for (const char* window : {"MainWindow", "MakeRoom", "MastersChannelAlert", "MainWindow.fxRoomInfo"}) {
        SCOPED_TRACE(window);
        const std::string image = BackgroundOf(window);
        ASSERT_FALSE(image.empty());
        std::unique_ptr<Gdiplus::Bitmap> bitmap = Decode(image);
        ASSERT_EQ(bitmap->GetLastStatus(), Gdiplus::Ok);
        const LONG frames = CountOf(image) > 1 ? CountOf(image) : 1;
        const SIZE size = WindowSize(window);
        EXPECT_EQ(LONG(bitmap->GetWidth()), size.cx * frames);
        EXPECT_EQ(LONG(bitmap->GetHeight()), size.cy);
    }
}

// The windows shaped by their background's magenta pixels lose their
// rounded corners and nothing else: a key pixel elsewhere would punch a hole
// through the window.
TEST_F(SampleSkinImages, ShapedBackgroundsCutOnlyTheirCorners) {
    constexpr LONG kCorner = 8;
    for (const char* window : {"MainWindow", "MakeRoom"}) {
        SCOPED_TRACE(window);
        XmlImageRegion shape;
        ASSERT_TRUE(shape.Load(PathOf(BackgroundOf(window)).c_str()));
        const LONG w = shape.Width(), h = shape.Height();
        for (POINT corner : {POINT{0, 0}, POINT{w - 1, 0}, POINT{0, h - 1}, POINT{w - 1, h - 1}})
            EXPECT_TRUE(shape.IsKey(corner.x, corner.y)) << corner.x << "," << corner.y;
        int holes = 0;
        for (LONG y = 0; y < h; ++y)
            for (LONG x = 0; x < w; ++x) {
                const bool inCorner = (x < kCorner || x >= w - kCorner) && (y < kCorner || y >= h - kCorner);
                if (!inCorner && shape.IsKey(x, y) && ++holes <= 5) ADD_FAILURE() << "key pixel at " << x << "," << y;
            }
        EXPECT_EQ(holes, 0);
        // The pixels inside the rounding are the window's.
        EXPECT_FALSE(shape.IsKey(kCorner, kCorner));
        EXPECT_FALSE(shape.IsKey(w / 2, 0));
    }
}

// Each button's image holds its four faces (normal, hover, pressed,
// disabled) at the button's size; the help button's other skin likewise.
TEST_F(SampleSkinImages, ButtonStripsHoldFourFacesOfTheButtonsSize) {
    struct Case {
        const char* button;
        const char* image;  // empty: the button's own background
    };
    const Case cases[] = {
        {"MainWindow.wndGameTalkView.btnClose", ""},
        {"MainWindow.wndGameBottomWindowRight.btnHelp", ""},
        {"MainWindow.wndGameBottomWindowRight.btnHelp", "btn_help_3d.png"},
        {"MastersChannelAlert.btnExit", ""},
        {"MastersChannelAlert.btnOk", ""},
        {"MakeRoom.btnOK", ""},
    };
    for (const Case& c : cases) {
        const std::string image = *c.image != '\0' ? c.image : BackgroundOf(c.button);
        SCOPED_TRACE(std::string(c.button) + " " + image);
        ASSERT_EQ(CountOf(image), 4);
        std::unique_ptr<Gdiplus::Bitmap> bitmap = Decode(image);
        ASSERT_EQ(bitmap->GetLastStatus(), Gdiplus::Ok);
        const SIZE size = WindowSize(c.button);
        EXPECT_EQ(LONG(bitmap->GetWidth()), 4 * size.cx);
        EXPECT_EQ(LONG(bitmap->GetHeight()), size.cy);
    }
}

// The lobby's image lists: the image each names has the list's frame count
// and divides into that many equal cells.
TEST_F(SampleSkinImages, LobbyImageListsAreStripsOfTheirFrameCount) {
    TiXmlDocument lobby;
    ASSERT_TRUE(lobby.LoadFile((kSources / "lobby.xml").string().c_str()));
    int lists = 0;
    for (const TiXmlElement* list = lobby.RootElement()->FirstChildElement("IMAGELIST"); list != nullptr;
         list = list->NextSiblingElement("IMAGELIST")) {
        ++lists;
        const char* image = list->Attribute("image");
        ASSERT_NE(image, nullptr) << list->Attribute("name");
        SCOPED_TRACE(image);
        int count = 0;
        list->QueryIntAttribute("count", &count);
        EXPECT_EQ(CountOf(image), count);
        std::unique_ptr<Gdiplus::Bitmap> bitmap = Decode(image);
        ASSERT_EQ(bitmap->GetLastStatus(), Gdiplus::Ok);
        ASSERT_GT(count, 0);
        EXPECT_EQ(bitmap->GetWidth() % UINT(count), 0u) << bitmap->GetWidth();
    }
    EXPECT_EQ(lists, 3);
    // The room list's cells are as large as its widest element, the join
    // button (57 x 35).
    std::unique_ptr<Gdiplus::Bitmap> rooms = Decode("roomimglist_poker_800");
    EXPECT_EQ(rooms->GetWidth(), 33u * 57u);
    EXPECT_EQ(rooms->GetHeight(), 35u);
}

// The corners the alert's region cuts away are transparent in its picture;
// the frame just inside them is opaque.
TEST_F(SampleSkinImages, TheAlertsCutCornersAreTransparent) {
    XmlImageSystem::ImagePtr info = Images()->GetImageInfo("alert_back");
    ASSERT_TRUE(info);
    ASSERT_EQ(info->m_regions.size(), 2u);
    std::unique_ptr<Gdiplus::Bitmap> bitmap = Decode("alert_back");
    ASSERT_EQ(bitmap->GetLastStatus(), Gdiplus::Ok);
    auto alpha = [&](int x, int y) {
        Gdiplus::ARGB pixel = 0;
        EXPECT_EQ(bitmap->GetPixel(x, y, &pixel), Gdiplus::Ok) << x << "," << y;
        return pixel >> 24;
    };
    for (const RECT& cut : info->m_regions) {
        for (int y = cut.top; y < cut.bottom; ++y)
            for (int x = cut.left; x < cut.right; ++x) EXPECT_EQ(alpha(x, y), 0u) << x << "," << y;
        // The pixel diagonally inside the cut, towards the picture's middle.
        const int inX = cut.left == 0 ? cut.right : cut.left - 1;
        EXPECT_EQ(alpha(inX, cut.bottom), 255u) << inX << "," << cut.bottom;
    }
    EXPECT_EQ(alpha(0, 149), 255u);
    EXPECT_EQ(alpha(150, 75), 255u);
}

}  // namespace
