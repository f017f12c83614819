// String tables and configuration as resource files fill them.
#include <gtest/gtest.h>

#include <string>

#include "xmlui/XmlConfigSystem.h"
#include "xmlui/XmlStringTSystem.h"
#include "xmlui/tests/ResourceFixture.h"

namespace {

class StringTable : public ResourceFixture {
protected:
    void SetUp() override {
        ResourceFixture::SetUp();
        // The attribute values hold a backslash followed by n or r as two plain characters.
        // IDS_REPLACED appears twice, and the later "new" must win.
        ASSERT_EQ(LoadText("<STRINGTABLE_INFO>"
                           "<STRINGTABLE id=\"IDS_INFO_CAPTION\" value=\"Information\"/>"
                           "<STRINGTABLE id=\"IDS_TWO_LINES\" value=\"Line one\\nLine two\"/>"
                           "<STRINGTABLE id=\"IDS_CRLF\" value=\"a\\r\\nb\"/>"
                           "<STRINGTABLE id=\"IDS_REPLACED\" value=\"old\"/>"
                           "<STRINGTABLE id=\"IDS_REPLACED\" value=\"new\"/>"
                           "</STRINGTABLE_INFO>"),
                  1);
    }
    // Converts the returned text with str(); a null id yields an empty string.
    static std::string Get(const char* id) { return XmlStringTSystem::GetInstance()->GetString(id).str(); }
};

TEST_F(StringTable, IdentifiersResolveExactlyAndUnknownOnesComeBackWithTheirEscapesTurned) {
    struct Case {
        const char* id;
        const char* expected;
    } cases[] = {
        {"IDS_INFO_CAPTION", "Information"},
        {"ids_info_caption", "ids_info_caption"},
        {"IDS_UNKNOWN", "IDS_UNKNOWN"},
        {"IDS_TWO_LINES", "Line one\nLine two"},
        {"IDS_CRLF", "a\r\nb"},
        {"IDS_REPLACED", "new"},
        {"literal\\ntext\\rhere", "literal\ntext\rhere"},
        {"a backslash alone \\ stays", "a backslash alone \\ stays"},
        {"\\\\n", "\\\n"},
        {"", ""},
    };
    // Lookup is exact and case-sensitive. An id with no entry comes back as itself, with
    // backslash-n and backslash-r turned into newline and carriage return. The source "\\\\n" is
    // two backslashes and an n: the first backslash stays and the second pair becomes a newline,
    // so a backslash does not escape another. A backslash before any other character stays.
    for (const Case& c : cases) EXPECT_EQ(Get(c.id), c.expected) << c.id;
    EXPECT_EQ(Get(nullptr), "");
}

TEST_F(StringTable, SetStringNeedsBothTexts) {
    XmlStringTSystem* strings = XmlStringTSystem::GetInstance();
    INT_PTR count = strings->GetCount();
    // SetString returns 0 when either text is null and leaves the count unchanged; an empty value
    // is accepted and stored.
    EXPECT_EQ(strings->SetString(nullptr, "x"), 0);
    EXPECT_EQ(strings->SetString("IDS_NULL", nullptr), 0);
    EXPECT_EQ(strings->GetCount(), count);
    EXPECT_EQ(strings->SetString("IDS_EMPTY", ""), 1);
    EXPECT_EQ(Get("IDS_EMPTY"), "");
}

class Configuration : public ResourceFixture {
protected:
    static std::string Get(const char* key) { return XmlConfigSystem::GetInstance()->GetConfigInfo(key).str(); }
};

TEST_F(Configuration, EveryAttributeIsStoredUnderALowerCaseKey) {
    // Every attribute, name included, is stored under "name.attribute", with both parts
    // lower-cased while the value keeps its case. Volume gives two keys and SKIN four, six in all.
    // A name without ".attribute" finds nothing.
    ASSERT_EQ(LoadText("<CONFIG_INFO>"
                       "<CONFIG name=\"Volume\" value=\"80\"/>"
                       "<CONFIG name=\"SKIN\" value=\"blue\" author=\"Tetrad\" Version=\"2\"/>"
                       "</CONFIG_INFO>"),
              1);
    struct Case {
        const char* key;
        const char* expected;
    } cases[] = {
        {"VOLUME.value", "80"}, {"volume.VALUE", "80"},  {"Volume.name", "Volume"}, {"skin.AUTHOR", "Tetrad"},
        {"skin.version", "2"},  {"SKIN.name", "SKIN"},   {"skin.missing", ""},      {"volume", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Get(c.key), c.expected) << c.key;
    EXPECT_EQ(Get(nullptr), "");
    EXPECT_EQ(XmlConfigSystem::GetInstance()->GetCount(), 6);
}

TEST_F(Configuration, TwoConfigElementsOfOneNameMergeAttributeByAttribute) {
    ASSERT_EQ(LoadText("<CONFIG_INFO>"
                       "<CONFIG name=\"font\" face=\"Gulim\" size=\"9\"/>"
                       "<CONFIG name=\"FONT\" size=\"10\" weight=\"700\"/>"
                       "</CONFIG_INFO>"),
              1);
    // "FONT" lower-cases to the same name as "font". The second element therefore replaces size
    // with 10, adds weight and overwrites the stored name with "FONT", while face from the first
    // element stays.
    EXPECT_EQ(Get("font.face"), "Gulim");
    EXPECT_EQ(Get("font.size"), "10");
    EXPECT_EQ(Get("font.weight"), "700");
    EXPECT_EQ(Get("font.name"), "FONT");
}

// Lower-casing follows code page 949: the second byte of a double-byte
// character is never changed, so two characters differing only there stay
// two keys.
TEST_F(Configuration, KeysWithDoubleByteCharactersKeepTheirTrailBytes) {
    XmlConfigSystem* config = XmlConfigSystem::GetInstance();
    EXPECT_EQ(config->SetConfigInfo("\x81\x41.value", "upper trail"), 1);
    EXPECT_EQ(config->SetConfigInfo("\x81\x61.value", "lower trail"), 1);
    EXPECT_EQ(Get("\x81\x41.VALUE"), "upper trail");
    EXPECT_EQ(Get("\x81\x61.Value"), "lower trail");
    EXPECT_EQ(config->SetConfigInfo(nullptr, "x"), 0);
    EXPECT_EQ(config->SetConfigInfo("k", nullptr), 0);
    // Only the two successful sets are counted; both null calls return 0.
    EXPECT_EQ(config->GetCount(), 2);
}

}  // namespace
