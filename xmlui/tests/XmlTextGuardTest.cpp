// The checks resource text passes before the XML parser sees it. The parser
// reads past the end of its input when the input ends inside a multi-byte
// UTF-8 character, and recurses once per nesting level without a limit (deep
// nesting overflows the stack). Reads inside the parser are not instrumented,
// so the over-read tests put the input right before an unreadable page.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <tinyxml.h>
#include <unistd.h>

#include "xmlui/XmlConfigSystem.h"
#include "xmlui/XmlStringTSystem.h"
#include "xmlui/XmlTextGuard.h"
#include "xmlui/tests/ResourceFixture.h"

namespace {

using namespace std::string_literals;

// Two pages, the second unreadable; Place() copies bytes so that they end
// exactly where the readable page ends.
class GuardedPage {
public:
    // Maps two anonymous pages and makes the second PROT_NONE, so any read past the end of the
    // first page faults; if mmap or mprotect fails, m_pages stays null and Ready() reports false.
    GuardedPage() {
        m_pageSize = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        void* pages = mmap(nullptr, 2 * m_pageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED) return;
        m_pages = static_cast<char*>(pages);
        if (mprotect(m_pages + m_pageSize, m_pageSize, PROT_NONE) != 0) {
            munmap(m_pages, 2 * m_pageSize);
            m_pages = nullptr;
        }
    }
    // Unmaps only when setup succeeded, since a failed setup has already released its mapping.
    ~GuardedPage() {
        if (m_pages != nullptr) munmap(m_pages, 2 * m_pageSize);
    }
    // Copies are deleted, because two owners would unmap the same pages twice.
    GuardedPage(const GuardedPage&) = delete;
    GuardedPage& operator=(const GuardedPage&) = delete;

    bool Ready() const { return m_pages != nullptr; }
    // The bytes end on the last readable byte: with a 4096-byte page, 10 bytes occupy offsets 4086
    // to 4095, and reading offset 4096 crashes the test. bytes.size() must not exceed the page
    // size.
    const char* Place(const std::string& bytes) {
        char* at = m_pages + m_pageSize - bytes.size();
        std::memcpy(at, bytes.data(), bytes.size());
        return at;
    }

private:
    size_t m_pageSize = 0;
    char* m_pages = nullptr;
};

// Repeated(3, "<a>") gives "<a><a><a>"; a count of zero or less gives an empty string.
std::string Repeated(int count, const std::string& unit) {
    std::string text;
    text.reserve(static_cast<size_t>(count) * unit.size());
    for (int i = 0; i < count; ++i) text += unit;
    return text;
}

// Nested(2) gives "<a><a></a></a>", which is depth elements each nested inside the last.
std::string Nested(int depth, const std::string& open = "<a>", const std::string& close = "</a>") {
    return Repeated(depth, open) + Repeated(depth, close);
}

// Inputs that end inside a multi-byte character of a document read as UTF-8.
const std::string kTruncatedUtf8[] = {
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><n>\xF4",
    "\xEF\xBB\xBF<n>\xF4",
    "\xEF\xBB\xBF<STRINGTABLE_INFO><STRINGTABLE id=\"a\" value=\"\xF0",
};

using TextGuard = ResourceFixture;

TEST_F(TextGuard, TextEndingInsideAMultiByteCharacterIsNotReadBeyondItsEnd) {
    GuardedPage page;
    ASSERT_TRUE(page.Ready());
    for (const std::string& text : kTruncatedUtf8) {
        const char* placed = page.Place(text);
        // Passing the length makes the guard see exactly the placed bytes; a guard that let the
        // parser run past text.size() would fault on the protected page instead of returning 0.
        EXPECT_EQ(Script()->LoadText("cut.xml", placed, text.size()), 0);
    }
}

// The parser is handed the padded copy: its zero bytes must stop every read
// the parser makes past a cut-off character.
TEST(TextGuardPadding, ThePaddedCopyStopsTheParserBeforeItsEnd) {
    GuardedPage page;
    ASSERT_TRUE(page.Ready());
    for (const std::string& text : kTruncatedUtf8) {
        // PaddedCopy appends kPadding zero bytes to the text, and the whole copy, padding
        // included, is placed flush against the protected page.
        std::vector<char> copy = XmlTextGuard::PaddedCopy(text.data(), text.size());
        ASSERT_EQ(copy.size(), text.size() + XmlTextGuard::kPadding);
        const char* placed = page.Place(std::string(copy.begin(), copy.end()));
        TiXmlDocument document;
        // A null parsing-data pointer and the default encoding let the declaration or byte-order
        // mark choose UTF-8; Error() being set shows the parser stopped in the zeros and rejected
        // the text instead of faulting.
        document.Parse(placed, nullptr, TIXML_DEFAULT_ENCODING);
        EXPECT_TRUE(document.Error());
    }
}

TEST_F(TextGuard, DeepNestingFailsWithoutDescendingPlainAndFromFiles) {
    for (int depth : {100000, 40000}) {
        SCOPED_TRACE(depth);
        // The same deep text must fail by every route (as text, as a plain file and as an
        // enciphered file); the test process surviving shows the refusal came before the parser
        // recursed.
        std::string text = "<CONFIG_INFO>" + Nested(depth, "<CONFIG name=\"n\">", "</CONFIG>") + "</CONFIG_INFO>";
        EXPECT_EQ(LoadText(text), 0);
        WritePlain("deep.xml", text);
        WriteEnciphered("deep.enc", text);
        EXPECT_EQ(Script()->Load((RootPath() + "deep.xml").c_str(), 0, 0), 0);
        EXPECT_EQ(Script()->Load((RootPath() + "deep.enc").c_str(), 0, 1), 0);
    }
    // No route stored a single CONFIG entry.
    EXPECT_EQ(XmlConfigSystem::GetInstance()->GetCount(), 0);
}

TEST_F(TextGuard, NestingUpToTheLimitLoadsAndOneLevelMoreFails) {
    // The root plus inner nested CONFIG levels reaches exactly kMaxDepth, and beyond has one level
    // more.
    const int inner = XmlTextGuard::kMaxDepth - 1;  // the root is the first level
    std::string atLimit = "<CONFIG_INFO>" + Nested(inner, "<CONFIG name=\"n\" value=\"1\">", "</CONFIG>") + "</CONFIG_INFO>";
    std::string beyond = "<CONFIG_INFO>" + Nested(inner + 1, "<CONFIG name=\"m\" value=\"1\">", "</CONFIG>") + "</CONFIG_INFO>";
    EXPECT_EQ(LoadText(atLimit), 1);
    EXPECT_EQ(LoadText(beyond), 0);
    EXPECT_EQ(XmlConfigSystem::GetInstance()->GetConfigInfo("n.value"), "1");
    EXPECT_EQ(XmlConfigSystem::GetInstance()->GetConfigInfo("m.value"), "");
}

// Markup the parser skips over in its own way: whatever the scan makes of
// it, the deep nesting that follows must still be seen and refused.
TEST_F(TextGuard, DeepNestingCannotHideBehindMarkupTheParserReadsDifferently) {
    // Each case hides these 40000 levels behind markup that a simple scan could take for the
    // inside of a quoted string or of a multi-byte character; the guard must count them anyway and
    // refuse every case.
    const std::string deep = Nested(40000, "<CONFIG>", "</CONFIG>");
    const std::string utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"quote after a '<' that starts no element", "<CONFIG_INFO>< \"" + deep + "\"></CONFIG_INFO>"},
        {"quote after '<' and a digit", "<CONFIG_INFO><1 '>" + deep + "'></CONFIG_INFO>"},
        {"lead byte swallowing the closing quote of a value",
         utf8 + "<CONFIG_INFO a=\"\xE0\"><CONFIG b=\"> " + deep + "\"/></CONFIG_INFO>"},
        {"lead byte swallowing a '<' in text", utf8 + "<CONFIG_INFO>\xE0<a\"" + deep + "\"</CONFIG_INFO>"},
        {"same after a byte-order mark", "\xEF\xBB\xBF<CONFIG_INFO>\xF0 <a\"" + deep + "\"</CONFIG_INFO>"},
        {"declaration without encoding reads UTF-8", "<?xml version=\"1.0\"?><CONFIG_INFO>\xE0<a\"" + deep + "\"</CONFIG_INFO>"},
        {"declaration value holding a quote of the other kind",
         "<CONFIG_INFO>" + Repeated(40000, "<a><?xml x=\" version='\"></a>'?>")},
        {"declaration value holding '>'", "<CONFIG_INFO>" + Repeated(40000, "<a><?xml version=\"></a>\"?>")},
        {"style sheet instruction with a declaration attribute holding '>'",
         "<CONFIG_INFO>" + Repeated(40000, "<a><?xml-stylesheet href=\"s\" encoding=\"></a>\"?>")},
        {"declaration attribute behind a byte-order mark",
         "\xEF\xBB\xBF<CONFIG_INFO>" + Repeated(40000, "<a><?xml \xEF\xBB\xBFversion=\"></a>\"?>")},
        {"quoted '>' in a doctype", "<CONFIG_INFO><!DOCTYPE x \">" + deep + "\"></CONFIG_INFO>"},
        {"quoted '>' in a processing instruction", "<CONFIG_INFO><?skin \">" + deep + "\"?></CONFIG_INFO>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LoadText(c.text), 0);
    }
}

// The same scan must not refuse ordinary files: comments and character data
// holding markup, quoted '>' and '<', code page 949 text whose lead bytes
// would be multi-byte leads in UTF-8, and valid UTF-8.
TEST_F(TextGuard, OrdinaryFilesPassTheScan) {
    // Inside a comment or a quoted value, these 1000 tags are not markup, so the scan must not
    // count them as nesting.
    const std::string manyTags = Nested(1000);
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"comment holding markup", "<STRINGTABLE_INFO><!-- " + manyTags + " --></STRINGTABLE_INFO>"},
        {"quoted markup in values", "<STRINGTABLE_INFO><STRINGTABLE id=\"a\" value='" + manyTags + "'/></STRINGTABLE_INFO>"},
        {"cp949 hanja before a quote",
         "<?xml version=\"1.0\" encoding=\"cp949\"?><STRINGTABLE_INFO><STRINGTABLE id=\"IDS_H\" "
         "value=\"\xE0\xA1\"/></STRINGTABLE_INFO>"},
        {"valid UTF-8", "\xEF\xBB\xBF<STRINGTABLE_INFO><STRINGTABLE id=\"IDS_U\" value=\"\xED\x95\x9C\xF0\x9F\x83\x8F\"/>"
                        "</STRINGTABLE_INFO>"},
        {"full declaration", "<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>\n<STRINGTABLE_INFO/>"},
        {"doctype and processing instruction", "<!DOCTYPE s><?skin a?><STRINGTABLE_INFO/>"},
        {"style sheet instruction after the declaration",
         "<?xml version=\"1.0\" encoding=\"cp949\"?>\n<?xml-stylesheet type=\"text/xsl\" href=\"skin.xsl\"?>\n"
         "<STRINGTABLE_INFO/>"},
        {"style sheet instructions without a declaration and inside the root",
         "<?xml-stylesheet href=\"a.xsl\" type=\"text/xsl\"?><STRINGTABLE_INFO><?XML-sheet a b c?>"
         "<STRINGTABLE id=\"IDS_P\" value=\"p\"/></STRINGTABLE_INFO>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LoadText(c.text), 1);
    }
    // The cp949 value is stored byte for byte, and the UTF-8 value is kept as the same bytes it
    // was written with.
    EXPECT_EQ(XmlStringTSystem::GetInstance()->GetString("IDS_H"), "\xE0\xA1");
    EXPECT_EQ(XmlStringTSystem::GetInstance()->GetString("IDS_U"), "\xED\x95\x9C\xF0\x9F\x83\x8F");
    EXPECT_EQ(XmlStringTSystem::GetInstance()->GetString("IDS_P"), "p");
}

// Zeros are allowed only as trailing padding: any non-zero byte after a zero fails, even a single
// space, and text made only of zeros fails too. Each case is loaded both as text and as an
// enciphered file, from a fresh script instance.
TEST_F(TextGuard, ZeroBytesEndTheTextOnlyAtTheEnd) {
    const std::string file = "<STRINGTABLE_INFO><STRINGTABLE id=\"IDS_Z\" value=\"z\"/></STRINGTABLE_INFO>";
    struct Case {
        const char* what;
        std::string text;
        LONG expected;
    } cases[] = {
        {"no zero", file, 1},
        {"padding zeros", file + "\0\0\0\0\0\0\0"s, 1},
        {"zero inside a value", "<STRINGTABLE_INFO><STRINGTABLE id=\"IDS_Z\" value=\"\0z\"/></STRINGTABLE_INFO>"s, 0},
        {"zero then more markup", file + "\0<x/>"s, 0},
        {"zero then one byte", file + "\0\0\0 "s, 0},
        {"only zeros", "\0\0\0\0"s, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XmlScript::Release();
        XmlScript::GetInstance();
        EXPECT_EQ(LoadText(c.text), c.expected);
        WriteEnciphered("z.enc", c.text);
        EXPECT_EQ(Script()->Load((RootPath() + "z.enc").c_str(), 0, 1), c.expected);
        // Both loads of a passing case leave a single IDS_Z entry, and a failing case leaves none.
        EXPECT_EQ(XmlStringTSystem::GetInstance()->GetCount(), c.expected);
    }
}

TEST(TextGuardCheck, NoTextIsEmptyTextAndAMissingBufferIsRefused) {
    std::string reason;
    // A null pointer with length 0 counts as empty text, but a null pointer with a nonzero length
    // is refused with a reason; PaddedCopy of nothing holds only the kPadding zeros.
    EXPECT_TRUE(XmlTextGuard::Check(nullptr, 0, reason));
    EXPECT_FALSE(XmlTextGuard::Check(nullptr, 5, reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(XmlTextGuard::PaddedCopy(nullptr, 0), std::vector<char>(XmlTextGuard::kPadding, '\0'));
}

}  // namespace
