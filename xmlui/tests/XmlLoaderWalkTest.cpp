// The walk over a resource file: document order, the first element nobody
// consumes stops the file, and sections named like a root kind are handed
// to a loader of their own.
#include <gtest/gtest.h>

#include <string>

#include "xmlui/XmlConfigSystem.h"
#include "xmlui/XmlImageSystem.h"
#include "xmlui/XmlSoundSystem.h"
#include "xmlui/XmlStringTSystem.h"
#include "xmlui/tests/ResourceFixture.h"

namespace {

// Returns the value stored under "name.attribute", or an empty string when nothing was stored, as
// the checks on keys that were never loaded rely on.
std::string Config(const char* key) { return XmlConfigSystem::GetInstance()->GetConfigInfo(key).str(); }
// True when the image system holds an entry under this name.
bool HasImage(const char* name) { return static_cast<bool>(XmlImageSystem::GetInstance()->GetImageInfo(name)); }

using LoaderWalk = ResourceFixture;

// The IMAGE_INFO inside "outer" loads a.bmp and b.bmp. The "sameparent" CONFIG after it, at the
// same level, is skipped, while "after", one level up, is read. After the top-level IMAGE_INFO the
// rest of the root ("last") is skipped. The file still loads with result 1.
TEST_F(LoaderWalk, ASectionEndsItsLevelButNotTheLevelAbove) {
    EXPECT_EQ(LoadText("<CONFIG_INFO>"
                       "  <CONFIG name=\"outer\" value=\"1\">"
                       "    <IMAGE_INFO>"
                       "      <IMAGE name=\"a.bmp\"><RECT x=\"1\" y=\"2\" cx=\"3\" cy=\"4\"/></IMAGE>"
                       "      <IMAGE name=\"b.bmp\"/>"
                       "    </IMAGE_INFO>"
                       "    <CONFIG name=\"sameparent\" value=\"1\"/>"
                       "  </CONFIG>"
                       "  <CONFIG name=\"after\" value=\"1\"/>"
                       "  <IMAGE_INFO><IMAGE name=\"c.bmp\"/></IMAGE_INFO>"
                       "  <CONFIG name=\"last\" value=\"1\"/>"
                       "</CONFIG_INFO>"),
              1);
    EXPECT_EQ(Config("outer.value"), "1");
    EXPECT_TRUE(HasImage("a.bmp"));
    EXPECT_TRUE(HasImage("b.bmp"));
    // a.bmp gets exactly one frame, from its RECT child.
    EXPECT_EQ(XmlImageSystem::GetInstance()->GetImageInfo("a.bmp")->m_frames.size(), 1u);
    EXPECT_EQ(Config("sameparent.value"), "");
    EXPECT_EQ(Config("after.value"), "1");
    EXPECT_TRUE(HasImage("c.bmp"));
    EXPECT_EQ(Config("last.value"), "");
}

// Section roots match whatever their case ("sound_info"). A section nested inside any kind ends
// its own level the same way, while the level above goes on to "d".
TEST_F(LoaderWalk, SectionsNestInEveryKind) {
    EXPECT_EQ(LoadText("<CONFIG_INFO>"
                       "  <CONFIG name=\"c\" value=\"1\">"
                       "    <STRINGTABLE_INFO>"
                       "      <STRINGTABLE id=\"IDS_NESTED\" value=\"n\"/>"
                       "      <sound_info><SOUND name=\"nested\"/></sound_info>"
                       "      <STRINGTABLE id=\"IDS_AFTER_SOUNDS\" value=\"x\"/>"
                       "    </STRINGTABLE_INFO>"
                       "  </CONFIG>"
                       "  <CONFIG name=\"d\" value=\"2\"/>"
                       "</CONFIG_INFO>"),
              1);
    EXPECT_EQ(XmlStringTSystem::GetInstance()->GetString("IDS_NESTED"), "n");
    EXPECT_TRUE(XmlSoundSystem::GetInstance()->GetSoundInfo("nested"));
    // A missing string id comes back as the id itself, which shows that the entry after the sound
    // section was never read.
    EXPECT_EQ(XmlStringTSystem::GetInstance()->GetString("IDS_AFTER_SOUNDS"), "IDS_AFTER_SOUNDS");
    EXPECT_EQ(Config("d.value"), "2");

    // Inside an image: the rectangle after the section is not read.
    EXPECT_EQ(LoadText("<IMAGE_INFO><IMAGE name=\"x.bmp\">"
                       "<CONFIG_INFO><CONFIG name=\"inimage\" value=\"1\"/></CONFIG_INFO>"
                       "<RECT x=\"0\" y=\"0\" cx=\"1\" cy=\"1\"/>"
                       "</IMAGE></IMAGE_INFO>"),
              1);
    EXPECT_EQ(Config("inimage.value"), "1");
    EXPECT_TRUE(XmlImageSystem::GetInstance()->GetImageInfo("x.bmp")->m_frames.empty());
}

// The RECT comes before any IMAGE and is rejected, and the failure carries up. The result is 0 and
// nothing after the section is read, but "outer", read earlier, stays.
TEST_F(LoaderWalk, AFailingSectionFailsTheWholeFile) {
    EXPECT_EQ(LoadText("<CONFIG_INFO>"
                       "  <CONFIG name=\"outer\" value=\"1\">"
                       "    <IMAGE_INFO><RECT x=\"1\"/></IMAGE_INFO>"
                       "  </CONFIG>"
                       "  <CONFIG name=\"after\" value=\"1\"/>"
                       "</CONFIG_INFO>"),
              0);
    EXPECT_EQ(Config("outer.value"), "1");
    EXPECT_EQ(Config("after.value"), "");
}

TEST_F(LoaderWalk, NothingAfterAFailingIncludeIsReadAndWhatCameBeforeStays) {
    // The included file fails at BOGUS after one string has already been stored.
    WritePlain("part.xml",
               "<STRINGTABLE_INFO>"
               "<STRINGTABLE id=\"IDS_KEPT\" value=\"kept\"/>"
               "<BOGUS/>"
               "<STRINGTABLE id=\"IDS_LOST\" value=\"lost\"/>"
               "</STRINGTABLE_INFO>");
    // The failing include fails the including file, and the walk stops there. "first" and IDS_KEPT
    // stay loaded, while IDS_LOST and "second" never load.
    EXPECT_EQ(OpenSet("<CONFIG_INFO>"
                      "<CONFIG name=\"first\" value=\"1\"/>"
                      "<FILE file=\"part.xml\"/>"
                      "<CONFIG name=\"second\" value=\"1\"/>"
                      "</CONFIG_INFO>"),
              0);
    EXPECT_EQ(Config("first.value"), "1");
    EXPECT_EQ(XmlStringTSystem::GetInstance()->GetString("IDS_KEPT"), "kept");
    EXPECT_EQ(XmlStringTSystem::GetInstance()->GetString("IDS_LOST"), "IDS_LOST");
    EXPECT_EQ(Config("second.value"), "");
}

// An element no loader takes stops the file where it stands.
TEST_F(LoaderWalk, TheFirstRejectedElementStopsTheFile) {
    struct Case {
        const char* what;
        const char* text;
    } cases[] = {
        {"rectangle before any image", "<IMAGE_INFO><RECT x=\"0\"/><IMAGE name=\"late.bmp\"/></IMAGE_INFO>"},
        {"region before any image", "<IMAGE_INFO><REGION x=\"0\"/><IMAGE name=\"late.bmp\"/></IMAGE_INFO>"},
        {"image without name", "<IMAGE_INFO><IMAGE file=\"f.bmp\"/><IMAGE name=\"late.bmp\"/></IMAGE_INFO>"},
        {"image with an empty name", "<IMAGE_INFO><IMAGE name=\"\"/><IMAGE name=\"late.bmp\"/></IMAGE_INFO>"},
        {"sound without name", "<SOUND_INFO><SOUND file=\"a.ogg\"/><SOUND name=\"late\"/></SOUND_INFO>"},
        {"file without file", "<CONFIG_INFO><FILE/><CONFIG name=\"late\" value=\"1\"/></CONFIG_INFO>"},
        {"unknown element", "<STRINGTABLE_INFO><LABEL/><STRINGTABLE id=\"late\" value=\"1\"/></STRINGTABLE_INFO>"},
        {"element of another kind",
         "<STRINGTABLE_INFO><CONFIG name=\"late\" value=\"1\"/><STRINGTABLE id=\"late\" value=\"1\"/></STRINGTABLE_INFO>"},
        {"unknown child of a consumed element",
         "<CONFIG_INFO><CONFIG name=\"a\"><OPTION/></CONFIG><CONFIG name=\"late\" value=\"1\"/></CONFIG_INFO>"},
    };
    // In every case the rejected element comes first, and the entry named "late" (or late.bmp)
    // placed after it must not load.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The script instance is rebuilt before each case, and the checks below expect a
        // completely empty string table, with nothing left over from earlier cases.
        XmlScript::Release();
        XmlScript::GetInstance();
        EXPECT_EQ(LoadText(c.text), 0);
        EXPECT_FALSE(HasImage("late.bmp"));
        EXPECT_FALSE(XmlSoundSystem::GetInstance()->GetSoundInfo("late"));
        EXPECT_EQ(Config("late.value"), "");
        // The count must be zero even in the string-table cases, where a valid entry follows the
        // fault.
        EXPECT_EQ(XmlStringTSystem::GetInstance()->GetCount(), 0);
    }
}

// Lower- and mixed-case element names are accepted. Upper-case "ID" and "VALUE" are not the
// attributes looked for, so that entry is passed over like those lacking id or value. None of
// these stop the file.
TEST_F(LoaderWalk, ElementNamesIgnoreCaseAttributeNamesDoNot) {
    EXPECT_EQ(LoadText("<STRINGTABLE_INFO>"
                       "<stringtable id=\"IDS_LOWER\" value=\"l\"/>"
                       "<StringTable ID=\"IDS_UPPER_ATTRIBUTES\" VALUE=\"u\"/>"
                       "<STRINGTABLE id=\"IDS_NO_VALUE\"/>"
                       "<STRINGTABLE value=\"no id\"/>"
                       "<STRINGTABLE id=\"IDS_LAST\" value=\"z\"/>"
                       "</STRINGTABLE_INFO>"),
              1);
    XmlStringTSystem* strings = XmlStringTSystem::GetInstance();
    EXPECT_EQ(strings->GetString("IDS_LOWER"), "l");
    EXPECT_EQ(strings->GetString("IDS_LAST"), "z");
    EXPECT_EQ(strings->GetCount(), 2);  // elements lacking "id" or "value" are passed over

    // The lower-case "image" and "rect" and the mixed-case "Region" still load one frame and one
    // region.
    EXPECT_EQ(LoadText("<IMAGE_INFO><image name=\"i.bmp\"><rect x=\"1\"/><Region x=\"2\"/></image></IMAGE_INFO>"), 1);
    EXPECT_EQ(XmlImageSystem::GetInstance()->GetImageInfo("i.bmp")->m_frames.size(), 1u);
    EXPECT_EQ(XmlImageSystem::GetInstance()->GetImageInfo("i.bmp")->m_regions.size(), 1u);
}

TEST_F(LoaderWalk, EmptyRootsAndConfigWithoutNameLoadEmpty) {
    // Each empty root, and a CONFIG without a name, loads with result 1 and stores nothing.
    for (const char* text : {"<CONFIG_INFO/>", "<STRINGTABLE_INFO></STRINGTABLE_INFO>", "<IMAGE_INFO/>", "<SOUND_INFO/>",
                             "<CONFIG_INFO><CONFIG value=\"orphan\"/></CONFIG_INFO>"})
        EXPECT_EQ(LoadText(text), 1) << text;
    EXPECT_EQ(XmlConfigSystem::GetInstance()->GetCount(), 0);
}

}  // namespace
