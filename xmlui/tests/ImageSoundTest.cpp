// Image and sound descriptions read from resource files, and how their names
// become file paths.
#include <gtest/gtest.h>

#include <string>

#include "xmlui/XmlImageSystem.h"
#include "xmlui/XmlSoundSystem.h"
#include "xmlui/tests/ResourceFixture.h"

namespace {

// Compares all four edges, so the expected frames below are written as left, top, right and bottom
// edges rather than as a position and a size.
bool SameRect(const RECT& r, LONG left, LONG top, LONG right, LONG bottom) {
    return r.left == left && r.top == top && r.right == right && r.bottom == bottom;
}

class Images : public ResourceFixture {
protected:
    static XmlImageSystem* System() { return XmlImageSystem::GetInstance(); }
};

TEST_F(Images, NamesResolveUnderTheirFolderAndUnknownNamesAreTakenAsPaths) {
    // The file is written plain into the root folder and is read only because the main file, which
    // OpenSet enciphers into the skin folder, names it in a FILE record.
    WritePlain("images.xml",
               "<IMAGE_INFO>"
               "<IMAGE name=\"back\" file=\"img/back.bmp\"/>"
               "<IMAGE name=\"skin\" file=\"img/skin.bmp\" specificpath=\"true\"/>"
               "<IMAGE name=\"icon.bmp\"/>"
               "</IMAGE_INFO>");
    ASSERT_EQ(OpenSet("<CONFIG_INFO><FILE file=\"images.xml\"/></CONFIG_INFO>"), 1);
    // An entry's file resolves under the root folder, or under the skin folder when specificpath
    // is true, as for "skin".
    EXPECT_EQ(System()->GetImagePath("back"), RootPath() + "img/back.bmp");
    EXPECT_EQ(System()->GetImagePath("skin"), SkinPath() + "img/skin.bmp");
    // An entry with no file attribute takes its name as its file, so m_file is "icon.bmp" and the
    // path is the root folder plus that name.
    EXPECT_EQ(System()->GetImagePath("icon.bmp"), RootPath() + "icon.bmp");
    EXPECT_EQ(System()->GetImageInfo("icon.bmp")->m_file, "icon.bmp");
    // A name with no entry, including one that differs only in case, comes back unchanged as the
    // path, with no folder added.
    EXPECT_EQ(System()->GetImagePath("img/direct.bmp"), "img/direct.bmp");
    EXPECT_EQ(System()->GetImagePath("BACK"), "BACK");  // names are case-sensitive
    // A null name finds no entry.
    EXPECT_FALSE(System()->GetImageInfo(nullptr));
}

TEST_F(Images, AttributesAreReadByTheValueGrammar) {
    // "#FF0080" is red FF, green 00, blue 80, stored in COLORREF order 0x00BBGGRR as 0x008000FF.
    // The two drawtype words combine into 5. alphavalue keeps only its low eight bits, so 300 −
    // 256 = 44. count accepts a hex prefix, so 0x10 = 16.
    ASSERT_EQ(LoadText("<IMAGE_INFO>"
                       "<IMAGE name=\"full\" maskcolor=\"#FF0080\" drawtype=\"TRANSPARENT | ALPHABLEND\" "
                       "alphavalue=\"300\" count=\"0x10\" delay=\"120\"/>"
                       "<IMAGE name=\"bare\"/>"
                       "</IMAGE_INFO>"),
              1);
    XmlImageSystem::ImagePtr full = System()->GetImageInfo("full");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->m_maskColor, 0x008000FFu);
    EXPECT_EQ(full->m_drawType, 5u);
    EXPECT_EQ(full->m_alphaValue, 44);
    EXPECT_EQ(full->m_count, 16);
    EXPECT_EQ(full->m_delay, 120);
    EXPECT_EQ(full->m_specificPath, 0);

    XmlImageSystem::ImagePtr bare = System()->GetImageInfo("bare");
    ASSERT_TRUE(bare);
    // Without attributes the mask color defaults to all bits set and the other values read to 0.
    EXPECT_EQ(bare->m_maskColor, 0xFFFFFFFFu);
    EXPECT_EQ(bare->m_drawType, 0u);
    EXPECT_EQ(bare->m_alphaValue, 0);
    EXPECT_EQ(bare->m_count, 0);
}

TEST_F(Images, RectanglesGoToTheImageReadLastInFileOrder) {
    // A RECT or REGION attaches to the image read last, even outside that IMAGE element, so the
    // three after "b" all go to "b". Each one becomes left = x, top = y, right = x + cx and bottom
    // = y + cy; for example, x 16, cx 16, cy 8 gives 16, 0, 32, 8.
    ASSERT_EQ(LoadText("<IMAGE_INFO>"
                       "<IMAGE name=\"a\"><RECT x=\"0\" y=\"0\" cx=\"16\" cy=\"8\"/></IMAGE>"
                       "<IMAGE name=\"b\"/>"
                       "<RECT x=\"16\" y=\"0\" cx=\"16\" cy=\"8\"/>"
                       "<REGION x=\"1\" y=\"2\" cx=\"3\" cy=\"4\"/>"
                       "<RECT x=\"32\" y=\"0\" cx=\"16\"/>"
                       "</IMAGE_INFO>"),
              1);
    XmlImageSystem::ImagePtr a = System()->GetImageInfo("a"), b = System()->GetImageInfo("b");
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->m_frames.size(), 1u);
    EXPECT_TRUE(SameRect(a->m_frames[0], 0, 0, 16, 8));
    EXPECT_TRUE(a->m_regions.empty());
    ASSERT_EQ(b->m_frames.size(), 2u);
    EXPECT_TRUE(SameRect(b->m_frames[0], 16, 0, 32, 8));
    // This RECT has no cy, so its height is 0 and the rectangle is 32, 0, 48, 0.
    EXPECT_TRUE(SameRect(b->m_frames[1], 32, 0, 48, 0));
    ASSERT_EQ(b->m_regions.size(), 1u);
    // REGION uses the same arithmetic: 1, 2, 3, 4 becomes 1, 2, 4, 6. It is kept apart from the
    // frames.
    EXPECT_TRUE(SameRect(b->m_regions[0], 1, 2, 4, 6));
}

TEST_F(Images, ALaterImageOfTheSameNameReplacesTheEarlier) {
    ASSERT_EQ(LoadText("<IMAGE_INFO><IMAGE name=\"x\" file=\"one.bmp\"><RECT x=\"1\"/></IMAGE>"
                       "<IMAGE name=\"x\" file=\"two.bmp\"/></IMAGE_INFO>"),
              1);
    EXPECT_EQ(System()->GetCount(), 1);
    EXPECT_EQ(System()->GetImageInfo("x")->m_file, "two.bmp");
    // The replacing image does not inherit the first one's RECT, so nothing is merged between the
    // two entries.
    EXPECT_TRUE(System()->GetImageInfo("x")->m_frames.empty());
    // AddImage returns 0 both for a null pointer and for an image whose name was never set.
    EXPECT_EQ(System()->AddImage(XmlImageSystem::ImagePtr()), 0);
    EXPECT_EQ(System()->AddImage(XmlImageSystem::ImagePtr(new XmlImageInfo)), 0);  // no name
}

class Sounds : public ResourceFixture {
protected:
    static XmlSoundSystem* System() { return XmlSoundSystem::GetInstance(); }
};

TEST_F(Sounds, EffectWordsCombineWhateverTheirCaseAndSpacing) {
    struct Case {
        const char* effect;
        BYTE expected;
    } cases[] = {
        {"FadeIn | SPEEDX2", 0x09},
        {"echo", 0x00},
        {"", 0x00},
        {" fadeout|vibration |speedx3| SpeedX4 ", 0x36},
        {"fadein|echo|fadein", 0x01},
        {"fade in", 0x00},
        {"||", 0x00},
    };
    // Words are split at '|', trimmed of outer spaces and matched in any case. Unknown words add
    // nothing, and a repeated word sets its bit once. "fadein|echo|fadein" gives 0x01, so SPEEDX2
    // contributes the 0x08 of 0x09. In "fade in" the inner space is kept, so nothing matches.
    for (const Case& c : cases) EXPECT_EQ(XmlSoundInfo::ParseEffect(c.effect), c.expected) << c.effect;
    EXPECT_EQ(XmlSoundInfo::ParseEffect(nullptr), 0);

    ASSERT_EQ(LoadText("<SOUND_INFO><SOUND name=\"alert\" effect=\"FadeIn | SPEEDX2\"/><SOUND name=\"plain\"/>"
                       "</SOUND_INFO>"),
              1);
    // A loaded sound keeps the parsed effect, and one without an effect attribute keeps 0.
    EXPECT_EQ(System()->GetSoundInfo("alert")->m_effect, 0x09);
    EXPECT_EQ(System()->GetSoundInfo("plain")->m_effect, 0x00);
}

TEST_F(Sounds, VolumeDefaultsToTheConfiguredVolumeAndPathsFollowTheFlag) {
    WritePlain("sounds.xml",
               "<SOUND_INFO>"
               "<SOUND name=\"click\" file=\"snd/click.ogg\"/>"
               "<SOUND name=\"alert\" volume=\"100\" delaytime=\"200\" specificpath=\"1\"/>"
               "</SOUND_INFO>");
    // The main file configures VOLUME as 80. click has no volume attribute and takes the 80, while
    // alert's own 100 is kept.
    ASSERT_EQ(OpenSet("<CONFIG_INFO><CONFIG name=\"VOLUME\" value=\"80\"/><FILE file=\"sounds.xml\"/></CONFIG_INFO>"), 1);
    XmlSoundSystem::SoundPtr click = System()->GetSoundInfo("click"), alert = System()->GetSoundInfo("alert");
    ASSERT_TRUE(click && alert);
    EXPECT_EQ(click->m_volume, 80);
    EXPECT_EQ(alert->m_volume, 100);
    EXPECT_EQ(alert->m_delayTime, 200);
    EXPECT_EQ(System()->GetSoundPath("click"), RootPath() + "snd/click.ogg");
    // alert has specificpath but no file, so its name serves as the file under the skin folder.
    EXPECT_EQ(System()->GetSoundPath("alert"), SkinPath() + "alert");
    EXPECT_EQ(System()->GetSoundPath("snd/other.wav"), "snd/other.wav");
}

TEST_F(Sounds, WithoutAConfiguredVolumeTheVolumeIsZero) {
    ASSERT_EQ(LoadText("<SOUND_INFO><SOUND name=\"quiet\"/></SOUND_INFO>"), 1);
    // With no VOLUME configured, a sound without its own volume gets 0.
    EXPECT_EQ(System()->GetSoundInfo("quiet")->m_volume, 0);
    // AddSound returns 0 for a null pointer and for an unnamed sound, as AddImage does.
    EXPECT_EQ(System()->AddSound(XmlSoundSystem::SoundPtr()), 0);
    EXPECT_EQ(System()->AddSound(XmlSoundSystem::SoundPtr(new XmlSoundInfo)), 0);
    EXPECT_FALSE(System()->GetSoundInfo(nullptr));
}

}  // namespace
