// Opening a resource set and loading single files: base folders, plain and
// enciphered files, root kinds, failures, and what the diagnostics collector
// learns about a load that stops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sys/stat.h>

#include "xmlui/tests/ResourceFixture.h"
#include "xmlui/XmlConfigSystem.h"
#include "xmlui/XmlImageSystem.h"
#include "xmlui/XmlSoundSystem.h"
#include "xmlui/XmlStringTSystem.h"

namespace {

using namespace std::string_literals;

// Longer than the 40-byte header of an enciphered file, so that a plain copy
// is told apart by its signature rather than by its size.
const char* const kStrings =
    "<?xml version=\"1.0\" encoding=\"cp949\"?>\n"
    "<STRINGTABLE_INFO>\n"
    "  <STRINGTABLE id=\"IDS_LOADED\" value=\"yes\"/>\n"
    "</STRINGTABLE_INFO>\n";

// True once kStrings has reached the string system; the tests use it to tell whether a load took
// effect.
bool StringLoaded() { return XmlStringTSystem::GetInstance()->GetString("IDS_LOADED") == "yes"; }

using ScriptSystem = ResourceFixture;

TEST_F(ScriptSystem, InitializeStoresBothFoldersAndLoadsTheEncipheredMainFromTheSpecificOne) {
    WritePlain("strings.xml", kStrings);
    // CONFIG entries are stored under the entry name plus the attribute, so name SKIN with value
    // blue is read back as "SKIN.value".
    EXPECT_EQ(OpenSet("<CONFIG_INFO><CONFIG name=\"SKIN\" value=\"blue\"/><FILE file=\"strings.xml\"/></CONFIG_INFO>"),
              1);
    EXPECT_EQ(Script()->GetRootPath(), RootPath());
    EXPECT_EQ(Script()->GetSpecificPath(), SkinPath());
    EXPECT_EQ(XmlConfigSystem::GetInstance()->GetConfigInfo("SKIN.value"), "blue");
    EXPECT_TRUE(StringLoaded());
    // The second argument picks the base folder, 0 the root and 1 the specific folder, and the
    // name is appended to it unchanged.
    EXPECT_EQ(Script()->ResolvePath("a.bmp", 0), RootPath() + "a.bmp");
    EXPECT_EQ(Script()->ResolvePath("a.bmp", 1), SkinPath() + "a.bmp");
}

// A null in any one of the three arguments makes Initialize return 0 before anything is stored or
// read, even though a valid enciphered main.xml is waiting in the skin folder.
TEST_F(ScriptSystem, InitializeWithANullArgumentDoesNothing) {
    WriteEnciphered("main.xml", "<CONFIG_INFO><CONFIG name=\"SKIN\" value=\"blue\"/></CONFIG_INFO>", true);
    std::string root = RootPath(), skin = SkinPath();
    struct Case {
        const char* root;
        const char* specific;
        const char* main;
    } cases[] = {{nullptr, skin.c_str(), "main.xml"}, {root.c_str(), nullptr, "main.xml"},
                 {root.c_str(), skin.c_str(), nullptr}};
    for (const Case& c : cases) {
        EXPECT_EQ(Script()->Initialize(c.root, c.specific, c.main), 0);
        EXPECT_TRUE(Script()->GetRootPath().IsEmpty());
        EXPECT_TRUE(Script()->GetSpecificPath().IsEmpty());
    }
    // A count of 0 proves that main.xml was read in none of the three cases.
    EXPECT_EQ(XmlConfigSystem::GetInstance()->GetCount(), 0);
}

TEST_F(ScriptSystem, LoadReadsFromTheChosenFolderPlainOrEnciphered) {
    struct Case {
        const char* what;
        bool skin;
        bool writeEnciphered;
        LONG useSpecific;
        LONG encrypted;
        // skin and writeEnciphered decide how and where the file is written; useSpecific and
        // encrypted are what Load is told, and expected is its result.
        LONG expected;
    } cases[] = {
        {"plain, root folder", false, false, 0, 0, 1},
        {"enciphered, root folder", false, true, 0, 1, 1},
        {"enciphered, specific folder", true, true, 1, 1, 1},
        {"plain file named as enciphered", false, false, 0, 1, 1},
        {"plain, specific folder", true, false, 1, 0, 1},
        {"enciphered file named as plain", false, true, 0, 0, 0},
        {"looked for in the other folder", true, false, 0, 0, 0},
    };
    // The expected values show that a plain file asked for as enciphered still loads, while an
    // enciphered file asked for as plain fails, and a file in the skin folder is not found when
    // the root folder is asked for.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new script instance and a freshly opened empty set, so a string
        // loaded by an earlier case cannot make a later failing case look loaded.
        XmlScript::Release();
        XmlScript::GetInstance();
        ASSERT_EQ(OpenSet("<CONFIG_INFO/>"), 1);
        if (c.writeEnciphered) {
            WriteEnciphered("strings.xml", kStrings, c.skin);
        } else {
            WritePlain("strings.xml", kStrings, c.skin);
        }
        EXPECT_EQ(Script()->Load("strings.xml", c.useSpecific, c.encrypted), c.expected);
        EXPECT_EQ(StringLoaded(), c.expected == 1);
        // Removing the file leaves the folder with only what the next case writes.
        std::filesystem::remove((c.skin ? SkinPath() : RootPath()) + "strings.xml");
    }
}

TEST_F(ScriptSystem, FilesThatCannotBeLoadedGiveZero) {
    ASSERT_EQ(OpenSet("<CONFIG_INFO/>"), 1);
    struct Case {
        const char* what;
        const char* text;  // null: no file at all
    } cases[] = {
        {"missing file", nullptr},
        {"empty file", ""},
        {"unknown root kind", "<WINDOW_INFO><CONFIG name=\"a\" value=\"1\"/></WINDOW_INFO>"},
        {"only a comment", "<!-- nothing here -->"},
        {"malformed", "<CONFIG_INFO><CONFIG name=\"a\" value=\"1\"></CONFIG_INFO>"},
        {"unclosed root", "<CONFIG_INFO><CONFIG name=\"a\" value=\"1\"/>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing first keeps the missing-file case from seeing a leftover; removing a file that
        // is absent is harmless.
        std::filesystem::remove(RootPath() + "f.xml");
        if (c.text != nullptr) WritePlain("f.xml", c.text);
        // Every unloadable text must give 0 both when read as plain and when flagged as
        // enciphered.
        EXPECT_EQ(Script()->Load("f.xml", 0, 0), 0);
        EXPECT_EQ(Script()->Load("f.xml", 0, 1), 0);
    }
    EXPECT_EQ(Script()->Load(nullptr, 0, 0), 0);
    // The unknown-kind, malformed and unclosed texts each hold CONFIG a=1, and none of it is
    // stored, so a file refused whole adds no entries.
    EXPECT_EQ(XmlConfigSystem::GetInstance()->GetConfigInfo("a.value"), "");
}

// Root kinds and element names match in any letter case; config names are stored upper-cased
// ("Lower" is read back as "LOWER.value"), while string IDs and image and sound names keep their
// case.
TEST_F(ScriptSystem, RootKindsAreRecognisedInAnyLetterCase) {
    const char* const texts[] = {
        "<config_info><config name=\"Lower\" value=\"1\"/></config_info>",
        "<StringTable_Info><StringTable id=\"IDS_MIXED\" value=\"m\"/></StringTable_Info>",
        "<image_info><image name=\"lower.bmp\"/></image_info>",
        "<Sound_Info><sound name=\"lower\"/></Sound_Info>",
    };
    for (const char* text : texts) EXPECT_EQ(LoadText(text), 1) << text;
    EXPECT_EQ(XmlConfigSystem::GetInstance()->GetConfigInfo("LOWER.value"), "1");
    EXPECT_EQ(XmlStringTSystem::GetInstance()->GetString("IDS_MIXED"), "m");
    EXPECT_TRUE(XmlImageSystem::GetInstance()->GetImageInfo("lower.bmp"));
    EXPECT_TRUE(XmlSoundSystem::GetInstance()->GetSoundInfo("lower"));
}

TEST_F(ScriptSystem, FileElementsChooseFolderAndCipherByTheirAttributes) {
    WriteEnciphered("a.xml", "<STRINGTABLE_INFO><STRINGTABLE id=\"IDS_A\" value=\"a\"/></STRINGTABLE_INFO>", true);
    WritePlain("b.xml", "<STRINGTABLE_INFO><STRINGTABLE id=\"IDS_B\" value=\"b\"/></STRINGTABLE_INFO>", true);
    WriteEnciphered("c.xml", "<STRINGTABLE_INFO><STRINGTABLE id=\"IDS_C\" value=\"c\"/></STRINGTABLE_INFO>");
    EXPECT_EQ(OpenSet("<CONFIG_INFO>"
                      "<FILE file=\"a.xml\" specificpath=\"true\" encrypt=\"TRUE\"/>"
                      "<FILE file=\"b.xml\" specificpath=\"1\"/>"
                      "<FILE file=\"c.xml\" specificpath=\"false\" encrypt=\"1\"/>"
                      "</CONFIG_INFO>"),
              1);
    XmlStringTSystem* strings = XmlStringTSystem::GetInstance();
    EXPECT_EQ(strings->GetString("IDS_A"), "a");
    EXPECT_EQ(strings->GetString("IDS_B"), "b");
    EXPECT_EQ(strings->GetString("IDS_C"), "c");
}

TEST_F(ScriptSystem, LoadingAFileAgainReplacesItsEntries) {
    WritePlain("s.xml", "<STRINGTABLE_INFO><STRINGTABLE id=\"IDS_X\" value=\"first\"/></STRINGTABLE_INFO>");
    ASSERT_EQ(OpenSet("<CONFIG_INFO><FILE file=\"s.xml\"/></CONFIG_INFO>"), 1);
    WritePlain("s.xml", "<STRINGTABLE_INFO><STRINGTABLE id=\"IDS_X\" value=\"second\"/></STRINGTABLE_INFO>");
    // The second load of the same file overwrites IDS_X, and the count stays at 1, so an ID seen
    // again replaces its entry instead of adding one.
    EXPECT_EQ(Script()->Load("s.xml", 0, 0), 1);
    EXPECT_EQ(XmlStringTSystem::GetInstance()->GetString("IDS_X"), "second");
    EXPECT_EQ(XmlStringTSystem::GetInstance()->GetCount(), 1);
}

TEST_F(ScriptSystem, IncludeCyclesFailInsteadOfRecursing) {
    // self.xml includes itself, and back.xml includes main.xml, which is already loading because
    // it included back.xml; both loads end with 0 instead of recursing.
    WritePlain("self.xml", "<CONFIG_INFO><CONFIG name=\"self\" value=\"1\"/><FILE file=\"self.xml\"/></CONFIG_INFO>");
    WritePlain("back.xml", "<CONFIG_INFO><FILE file=\"main.xml\" specificpath=\"true\" encrypt=\"true\"/></CONFIG_INFO>");
    EXPECT_EQ(OpenSet("<CONFIG_INFO><FILE file=\"back.xml\"/></CONFIG_INFO>"), 0);
    EXPECT_EQ(Script()->Load("self.xml", 0, 0), 0);
    // The CONFIG element before the failing FILE element is kept, so entries read before a failure
    // inside a file stay stored.
    EXPECT_EQ(XmlConfigSystem::GetInstance()->GetConfigInfo("self.value"), "1");
    // Loading a file again after its load has ended is no cycle.
    WritePlain("once.xml", "<CONFIG_INFO><CONFIG name=\"once\" value=\"1\"/></CONFIG_INFO>");
    // Two loads in a row both succeed: only a file whose load is still running counts as a cycle.
    EXPECT_EQ(Script()->Load("once.xml", 0, 0), 1);
    EXPECT_EQ(Script()->Load("once.xml", 0, 0), 1);
}

TEST_F(ScriptSystem, IncludesNestUpToTheLimit) {
    // writeChain(n) writes c1.xml to cn.xml, each one including the next and the last including
    // nothing; with n of 3, c1 includes c2, c2 includes c3, and c3 ends the chain.
    auto writeChain = [this](size_t length) {
        for (size_t i = 1; i <= length; ++i) {
            std::string next = i < length ? "<FILE file=\"c" + std::to_string(i + 1) + ".xml\"/>" : "";
            WritePlain("c" + std::to_string(i) + ".xml",
                       "<CONFIG_INFO><CONFIG name=\"c" + std::to_string(i) + "\" value=\"1\"/>" + next + "</CONFIG_INFO>");
        }
    };
    ASSERT_EQ(OpenSet("<CONFIG_INFO/>"), 1);
    // A chain of exactly kMaxIncludeDepth files loads, counting the file given to Load as the
    // first level; one file more makes the whole load fail. The second call rewrites the last file
    // so it includes one more.
    writeChain(XmlScriptSystem::kMaxIncludeDepth);
    EXPECT_EQ(Script()->Load("c1.xml", 0, 0), 1);
    writeChain(XmlScriptSystem::kMaxIncludeDepth + 1);
    EXPECT_EQ(Script()->Load("c1.xml", 0, 0), 0);
}

// A device or a pipe named as a resource file would be read forever or
// block: only regular files are read.
TEST_F(ScriptSystem, OnlyRegularFilesAreRead) {
    std::string fifo = RootPath() + "pipe.xml";
    // A named pipe with no writer would block any read; it lives in the root folder so that the
    // FILE include below can reach it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // No set is open yet, so these names are used whole: an endless device, the pipe, and the root
    // folder itself, which is a directory.
    for (const std::string& path : {std::string("/dev/zero"), fifo, RootPath()}) {
        EXPECT_EQ(Script()->Load(path.c_str(), 0, 0), 0) << path;
        EXPECT_EQ(Script()->Load(path.c_str(), 0, 1), 0) << path;
    }
    // The pipe is refused when reached through an include as well, so the whole open fails.
    EXPECT_EQ(OpenSet("<CONFIG_INFO><FILE file=\"pipe.xml\"/></CONFIG_INFO>"), 0);
}

// What a tool learns when a load stops: which file, line and element, and why.
class Diagnostics : public ResourceFixture {
protected:
    void SetUp() override {
        ResourceFixture::SetUp();
        // From here on, every failure and every loaded file is recorded in m_diagnostics.
        Script()->SetDiagnostics(&m_diagnostics);
    }
    // Expects exactly one failure and returns it; when none was recorded, it returns a static
    // default Failure, so the caller's field checks fail instead of reading an empty vector.
    const XmlLoadDiagnostics::Failure& Only() {
        EXPECT_EQ(m_diagnostics.Failures().size(), 1u);
        static const XmlLoadDiagnostics::Failure none;
        return m_diagnostics.Failures().empty() ? none : m_diagnostics.Failures().front();
    }
    XmlLoadDiagnostics m_diagnostics;
};

TEST_F(Diagnostics, ElementFailuresNameFileLineElementAndReason) {
    struct Case {
        const char* what;
        const char* text;
        int line;
        const char* element;
        const char* reasonPart;
    } cases[] = {
        {"unknown element", "<STRINGTABLE_INFO>\n<STRINGTABLE id=\"a\" value=\"b\"/>\n<Bogus/>\n</STRINGTABLE_INFO>", 3,
         "Bogus", "not a STRINGTABLE"},
        {"image without name", "<IMAGE_INFO>\n\n<IMAGE file=\"x.bmp\"/>\n</IMAGE_INFO>", 3, "IMAGE", "\"name\""},
        {"sound without name", "<SOUND_INFO>\n<SOUND volume=\"3\"/>\n</SOUND_INFO>", 2, "SOUND", "\"name\""},
        {"file without file", "<CONFIG_INFO>\n<FILE encrypt=\"true\"/>\n</CONFIG_INFO>", 2, "FILE", "\"file\""},
        {"rectangle first", "<IMAGE_INFO>\n<RECT x=\"1\"/>\n</IMAGE_INFO>", 2, "RECT", "IMAGE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing between cases lets Only() see just this case's failure.
        m_diagnostics.Clear();
        WritePlain("f.xml", c.text);
        // No set is open: both base folders are empty and the name is used whole.
        EXPECT_EQ(Script()->Load((RootPath() + "f.xml").c_str(), 0, 0), 0);
        const XmlLoadDiagnostics::Failure& failure = Only();
        EXPECT_EQ(failure.file, RootPath() + "f.xml");
        EXPECT_EQ(failure.line, c.line);
        EXPECT_EQ(failure.element, c.element);
        EXPECT_NE(failure.reason.find(c.reasonPart), std::string::npos) << failure.reason;
        // A file that fails is never listed as loaded.
        EXPECT_TRUE(m_diagnostics.LoadedFiles().empty());
    }
}

TEST_F(Diagnostics, AFailingIncludeIsReportedInsideAndAtTheFileElement) {
    EXPECT_EQ(OpenSet("<CONFIG_INFO>\n<CONFIG name=\"a\" value=\"1\"/>\n<FILE file=\"missing.xml\"/>\n</CONFIG_INFO>"), 0);
    const std::vector<XmlLoadDiagnostics::Failure>& failures = m_diagnostics.Failures();
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].file, RootPath() + "missing.xml");
    EXPECT_EQ(failures[0].line, 0);
    EXPECT_EQ(failures[0].element, "");
    EXPECT_NE(failures[0].reason.find("cannot be read"), std::string::npos) << failures[0].reason;
    EXPECT_EQ(failures[1].file, SkinPath() + "main.xml");
    EXPECT_EQ(failures[1].line, 3);
    EXPECT_EQ(failures[1].element, "FILE");
    EXPECT_NE(failures[1].reason.find("included"), std::string::npos) << failures[1].reason;
}

TEST_F(Diagnostics, AnIncludeCycleIsNamed) {
    WritePlain("self.xml", "<CONFIG_INFO>\n<FILE file=\"self.xml\"/>\n</CONFIG_INFO>");
    ASSERT_EQ(OpenSet("<CONFIG_INFO/>"), 1);
    EXPECT_EQ(Script()->Load("self.xml", 0, 0), 0);
    const std::vector<XmlLoadDiagnostics::Failure>& failures = m_diagnostics.Failures();
    ASSERT_EQ(failures.size(), 2u);  // the refused second open, then the FILE element that asked for it
    EXPECT_EQ(failures[0].file, RootPath() + "self.xml");
    EXPECT_NE(failures[0].reason.find("includes itself"), std::string::npos) << failures[0].reason;
    EXPECT_EQ(failures[1].element, "FILE");
    EXPECT_EQ(failures[1].line, 2);
}

TEST_F(Diagnostics, WholeFileFailuresNameTheFileAndWhy) {
    struct Case {
        const char* what;
        bool exists;
        std::string text;
        int line;
        const char* element;
        const char* reasonPart;
    } cases[] = {
        {"unreadable", false, "", 0, "", "cannot be read"},
        {"malformed", true, "<CONFIG_INFO>\n<CONFIG name=\"a\"\n</CONFIG_INFO>", 3, "", "malformed"},
        {"unknown kind", true, "\n<MENU_BOOK/>", 2, "MENU_BOOK", "unknown kind"},
        {"no root", true, "<!-- empty -->", 0, "", "root"},
        {"zero byte", true, "<CONFIG_INFO/>\0<x/>"s, 0, "", "zero byte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_diagnostics.Clear();
        // Removing first means the unreadable case finds no file at all.
        std::filesystem::remove(RootPath() + "f.xml");
        if (c.exists) WritePlain("f.xml", c.text);
        EXPECT_EQ(Script()->Load((RootPath() + "f.xml").c_str(), 0, 0), 0);
        const XmlLoadDiagnostics::Failure& failure = Only();
        EXPECT_EQ(failure.file, RootPath() + "f.xml");
        EXPECT_EQ(failure.line, c.line);
        EXPECT_EQ(failure.element, c.element);
        EXPECT_NE(failure.reason.find(c.reasonPart), std::string::npos) << failure.reason;
    }
}

TEST_F(Diagnostics, LoadedFilesAreListedAndAFullLoadReportsNoFailure) {
    WritePlain("strings.xml", kStrings);
    EXPECT_EQ(OpenSet("<CONFIG_INFO><FILE file=\"strings.xml\"/></CONFIG_INFO>"), 1);
    EXPECT_TRUE(m_diagnostics.Failures().empty());
    // Files are listed in the order their loads end, so the included strings.xml comes before the
    // main.xml that included it.
    EXPECT_EQ(m_diagnostics.LoadedFiles(),
              (std::vector<std::string>{RootPath() + "strings.xml", SkinPath() + "main.xml"}));
}

}  // namespace
