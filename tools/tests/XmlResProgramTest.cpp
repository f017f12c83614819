// `xmlres check` against the sample resource set and a damaged copy,
// `xmlres eval` for each kind of attribute text, and bad command lines.
#include <regex>

#include "tools/tests/XmlResTestSupport.h"
#include "xmlui/ReadEncryptedFile.h"

namespace {

// The resource set that xmlres itself loads; its main.xml is enciphered, so expected counts are
// taken from kSources rather than from here.
const std::filesystem::path kResources = TETRAD_RESOURCE_DIR;

// Plain copies of the same files, read directly with regular expressions so that each expected
// count follows the data instead of a fixed number.
const std::filesystem::path kSources = TETRAD_SOURCE_RESOURCE_DIR;

// How many times `pattern` matches in a file of the set (its plain source:
// the built main configuration is enciphered).
std::size_t CountMatches(const std::string& file, const std::string& pattern) {
    // The count is the number of non-overlapping matches. The patterns end in \s, so "<FILE\s"
    // counts `<FILE file=...>` but not `<FILE_INFO>`.
    const std::string text = ReadBytes(kSources / file);
    const std::regex re(pattern);
    return static_cast<std::size_t>(std::distance(std::sregex_iterator(text.begin(), text.end(), re),
                                                  std::sregex_iterator()));
}

// Each attribute of a "CONFIG" element is one entry.
std::size_t ConfigEntries() {
    const std::string text = ReadBytes(kSources / "main.xml");
    // Only opening tags with at least one whitespace after CONFIG are matched, and [^>]* stops the
    // tag at its first '>'.
    const std::regex element("<CONFIG\\s[^>]*>");
    const std::regex attribute("\\w+=\"");
    std::size_t entries = 0;
    // Each matched tag adds one entry for each `name="` pair inside it. For example, `<CONFIG
    // name="A" value="1"/>` adds 2.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), element); it != std::sregex_iterator(); ++it) {
        const std::string tag = it->str();
        entries += static_cast<std::size_t>(
            std::distance(std::sregex_iterator(tag.begin(), tag.end(), attribute), std::sregex_iterator()));
    }
    return entries;
}

// A fixture only for the scratch folder that some check cases write into.
class XmlResCheckTest : public ScratchFolderTest {};

TEST_F(XmlResCheckTest, SampleSetLoadsInFull) {
    XmlResRun run = RunXmlResWith({"check", (kResources / "main.xml").string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;
    // The expected file count is main.xml itself plus one for each <FILE> element it names.
    const std::size_t files = 1 + CountMatches("main.xml", "<FILE\\s");
    // Each expected line is searched with its trailing newline, so "strings: 12" cannot pass
    // against "strings: 123".
    EXPECT_NE(run.out.find("files loaded: " + std::to_string(files) + "\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("strings: " + std::to_string(CountMatches("strings.xml", "<STRINGTABLE\\s")) + "\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("images: " + std::to_string(CountMatches("images.xml", "<IMAGE\\s")) + "\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("sounds: " + std::to_string(CountMatches("sounds.xml", "<SOUND\\s")) + "\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("configuration entries: " + std::to_string(ConfigEntries()) + "\n"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("loaded in full\n"), std::string::npos) << run.out;

    // The same set named through both folders.
    XmlResRun folders =
        RunXmlResWith({"check", "--root", kResources.string(), "--specific", kResources.string(), "main.xml"});
    EXPECT_EQ(folders.exitCode, 0) << folders.err;
    EXPECT_EQ(folders.out, run.out);
}

TEST_F(XmlResCheckTest, RectBeforeAnyImageIsReportedWhereItStands) {
    // Every .xml file of the set is copied so the damaged images.xml never touches the shared set.
    // main.xml is then loaded from the scratch folder, so every file it names must be copied too.
    for (const auto& entry : std::filesystem::directory_iterator(kResources))
        if (entry.is_regular_file() && entry.path().extension() == ".xml")
            std::filesystem::copy_file(entry.path(), Path(entry.path().filename().string()));
    std::string images = ReadBytes(Path("images.xml"));
    const std::size_t root = images.find("<IMAGE_INFO>");
    ASSERT_NE(root, std::string::npos);
    // The RECT goes at the start of the line after the one holding <IMAGE_INFO>, which puts it
    // before any <IMAGE>.
    const std::size_t insertAt = images.find('\n', root) + 1;
    images.insert(insertAt, "    <RECT x=\"0\" y=\"0\" cx=\"16\" cy=\"16\"/>\n");
    WriteBytes(Path("images.xml"), images);
    const auto line = 1 + std::count(images.begin(), images.begin() + static_cast<std::ptrdiff_t>(insertAt), '\n');

    XmlResRun run = RunXmlResWith({"check", Path("main.xml").string()});
    // Only a non-zero exit is required here, not a particular code.
    EXPECT_NE(run.exitCode, 0);
    const std::string where = "images.xml:" + std::to_string(line) + ": <RECT>";
    EXPECT_NE(run.err.find(where), std::string::npos) << "expected " << where << " in\n" << run.err;
    EXPECT_EQ(run.out.find("loaded in full"), std::string::npos) << run.out;
}

TEST_F(XmlResCheckTest, MissingMainFileFails) {
    // Nothing has been written to the scratch folder yet, so this main.xml does not exist.
    XmlResRun run = RunXmlResWith({"check", Path("main.xml").string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("main.xml"), std::string::npos) << run.err;
}

// Elements the load passes over without failing are each listed with file
// and line; the load still counts as a success.
TEST_F(XmlResCheckTest, SkippedElementsAreListedAsWarnings) {
    const std::string main =
        "<CONFIG_INFO>\n"
        "  <FILE file=\"gui.xml\"/>\n"
        "  <CONFIG value=\"no name\"/>\n"
        "  <IMAGE_INFO><IMAGE name=\"a\"/></IMAGE_INFO>\n"
        "  <CONFIG name=\"AFTER\" value=\"1\"/>\n"
        "</CONFIG_INFO>\n";
    const std::string gui =
        "<GUI_INFO>\n"
        "  <STRINGTABLE_INFO>\n"
        "    <STRINGTABLE id=\"IDS_A\" value=\"a\"/>\n"
        "    <STRINGTABLE id=\"IDS_B\"/>\n"
        "    <STRINGTABLE value=\"c\"/>\n"
        "  </STRINGTABLE_INFO>\n"
        "  <CONTROL name=\"late\" type=\"CTRL_TYPE_BUTTON\"/>\n"
        "</GUI_INFO>\n";
    ASSERT_TRUE(WriteEncryptedFile(Path("main.xml").c_str(), main.data(), static_cast<UINT>(main.size())));
    WriteBytes(Path("gui.xml"), gui);

    XmlResRun run = RunXmlResWith({"check", Path("main.xml").string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.find("loaded in full"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("5 elements skipped"), std::string::npos) << run.out;
    for (const char* where : {"main.xml:3: <CONFIG>", "main.xml:5: <CONFIG>", "gui.xml:4: <STRINGTABLE>",
                              "gui.xml:5: <STRINGTABLE>", "gui.xml:7: <CONTROL>"}) {
        // Path joins the scratch folder with the text, so each warning has to name the file by its
        // full path, followed by ":line: <ELEMENT>".
        EXPECT_NE(run.err.find("warning: " + Path(where).string()), std::string::npos)
            << "expected " << where << " in\n"
            << run.err;
    }
    // There must be exactly five lines on the error stream: one per warning and nothing else.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 5) << run.err;
}

// A damaged or foreign enciphered main file is named as such.
TEST_F(XmlResCheckTest, DamagedEncipheredFilesSayWhatIsWrong) {
    const std::string main = "<CONFIG_INFO>\n  <CONFIG name=\"A\" value=\"1\"/>\n</CONFIG_INFO>\n";
    // The damaged cases below are built from this file.
    ASSERT_TRUE(WriteEncryptedFile(Path("whole.xml").c_str(), main.data(), static_cast<UINT>(main.size())));
    const std::string whole = ReadBytes(Path("whole.xml"));
    std::string foreign = whole;
    // Every byte after the 40-byte header is flipped, so the header still marks the file as
    // enciphered but the body no longer deciphers.
    for (std::size_t at = 40; at < foreign.size(); ++at) foreign[at] = static_cast<char>(foreign[at] ^ 0x33);
    const struct {
        std::string file;
        const char* message;
    } cases[] = {
        {whole.substr(0, whole.size() - 5), "the file ends inside a block"},
        {foreign, "wrong key or not an enciphered file"},
    };
    for (const auto& c : cases) {
        WriteBytes(Path("main.xml"), c.file);
        XmlResRun run = RunXmlResWith({"check", Path("main.xml").string()});
        EXPECT_EQ(run.exitCode, 1) << run.err;
        // The message has to be prefixed by the path and ": ".
        EXPECT_NE(run.err.find(Path("main.xml").string() + ": " + c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out.find("loaded in full"), std::string::npos) << run.out;
    }
}

// One eval invocation. expected is matched only as a prefix, so text after it on the line is free.
struct EvalCase {
    const char* kind;
    const char* text;
    const char* expected;  // the start of the printed line
};

// A plain TEST, since eval touches no files. The color "#FF8000" packs its red, green and blue
// digits from the low byte up, giving 0x000080FF. Without '#' the result is 0xFFFFFFFF with "no
// colour". A rect's last two numbers are added to the first two: 10+30 gives right 40 and 20+40
// gives bottom 60.
TEST(XmlResEvalTest, EachKindReadsItsText) {
    const EvalCase cases[] = {
        {"style", "WS_CHILD | WS_VISIBLE", "0x50000000 (1342177280)"},
        {"color", "#FF8000", "0x000080FF"},
        {"color", "FF8000", "0xFFFFFFFF (4294967295) no colour"},
        {"rect", "10,20,30,40", "left 10, top 20, right 40, bottom 60"},
        {"point", "3,-4", "x 3, y -4"},
        {"bool", "TRUE", "1"},
        {"bool", "false", "0"},
        {"number", "0x10", "16"},
        {"constant", "ANTIALIASED_QUALITY", "0x00000004 (4)"},
        {"constant", "NOT_A_NAME", "0x00000000 (0)"},
    };
    for (const EvalCase& c : cases) {
        XmlResRun run = RunXmlResWith({"eval", c.kind, c.text});
        EXPECT_EQ(run.exitCode, 0) << c.kind << " " << c.text << ": " << run.err;
        // rfind at position 0 returns 0 only when the output starts with expected.
        EXPECT_EQ(run.out.rfind(c.expected, 0), 0u) << c.kind << " " << c.text << " printed " << run.out;
        EXPECT_EQ(run.out.back(), '\n');
    }
}

class XmlResUsageTest : public ScratchFolderTest {};

// Every case must exit non-zero, print nothing on standard output, and start its error with
// "xmlres: ".
TEST_F(XmlResUsageTest, BadCommandLinesExplainAndFail) {
    WriteBytes(Path("in.xml"), "<CONFIG_INFO/>");
    const std::string in = Path("in.xml").string();
    const std::string absent = Path("absent.xml").string();
    // The folders on this path do not exist, so the output cannot be created.
    const std::string unwritable = Path("no/such/folder/out.xml").string();
    struct Case {
        std::vector<std::string> args;
        const char* mention;  // part of the message
    };
    const Case cases[] = {
        {{}, "missing COMMAND"},
        {{"compress", in}, "unknown command: compress"},
        {{"eval", "colour", "#FF8000"}, "unknown kind: colour"},
        {{"eval", "color"}, "missing TEXT"},
        {{"eval", "color", "#FF8000", "extra"}, "unexpected argument: extra"},
        {{"encrypt", in}, "missing OUT"},
        {{"decrypt"}, "missing IN"},
        {{"check"}, "missing MAIN"},
        {{"check", "--verbose", in}, "unknown option for check: --verbose"},
        {{"check", "--root"}, "missing DIR after --root"},
        {{"encrypt", absent, Path("out.xml").string()}, "absent.xml"},
        {{"decrypt", absent, Path("out.xml").string()}, "absent.xml"},
        {{"encrypt", in, unwritable}, "out.xml"},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const std::string& arg : c.args) joined += arg + " ";
        XmlResRun run = RunXmlResWith(c.args);
        EXPECT_NE(run.exitCode, 0) << joined;
        EXPECT_TRUE(run.out.empty()) << joined << "printed " << run.out;
        EXPECT_EQ(run.err.rfind("xmlres: ", 0), 0u) << joined << ": " << run.err;
        EXPECT_NE(run.err.find(c.mention), std::string::npos) << joined << ": " << run.err;
    }
    // The two commands reading absent.xml name out.xml as their output, so this checks that a
    // failed read creates nothing.
    EXPECT_FALSE(std::filesystem::exists(Path("out.xml"))) << "a failed command left an output behind";
}

}  // namespace
