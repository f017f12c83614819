// `xmlres encrypt` and `xmlres decrypt`: whole files in both directions, and
// agreement with an independent encipherment of the format built here with
// OpenSSL's Blowfish.
#define OPENSSL_SUPPRESS_DEPRECATED  // the low-level Blowfish calls are all we need
#include <openssl/blowfish.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "tools/tests/XmlResTestSupport.h"
#include "xmlui/CZelFileBlowFish.h"

namespace {

constexpr std::size_t kHeaderSize = 40;
constexpr unsigned char kSignature[8] = {'V', 'E', 'L', 'D', 'T', 0x02, 0x04, 0x09};
// "KVXRT$$$MWPLQZ" and its terminating zero: 15 key bytes.
constexpr unsigned char kKey[15] = {'K', 'V', 'X', 'R', 'T', '$', '$', '$', 'M', 'W', 'P', 'L', 'Q', 'Z', 0};

// Text in code page 949 ("한글 리소스" and markup), repeated up to size; the
// largest sizes also carry every byte value once.
std::string SampleBytes(std::size_t size) {
    const std::string korean = "<S v=\"\xC7\xD1\xB1\xDB \xB8\xAE\xBC\xD2\xBD\xBA\"/>\n";
    std::string bytes;
    if (size >= 1000)
        for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
    while (bytes.size() < size) bytes += korean;
    bytes.resize(size);
    return bytes;
}

void PutLe32(std::string& bytes, std::size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

uint32_t GetLe32(const std::string& bytes, std::size_t at) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

// OpenSSL reads each 32-bit half big-endian; the format takes it
// little-endian. Reversing each half's bytes around the call bridges them.
void SwapHalves(unsigned char* block) {
    std::reverse(block, block + 4);
    std::reverse(block + 4, block + 8);
}

std::string OpenSslBlowfish(std::string body, int direction) {
    BF_KEY key;
    BF_set_key(&key, sizeof kKey, kKey);
    for (std::size_t at = 0; at + 8 <= body.size(); at += 8) {
        auto* block = reinterpret_cast<unsigned char*>(body.data() + at);
        SwapHalves(block);
        BF_ecb_encrypt(block, block, &key, direction);
        SwapHalves(block);
    }
    return body;
}

// An enciphered file built by hand: the 40-byte header (written on
// 2024-05-17 09:30:15, a Friday) and the zero-padded body. The header
// records the byte count of the first write: all of the text unless the
// writer wrote it in pieces.
std::string EncipherIndependently(const std::string& plain, std::size_t firstWrite) {
    std::string file(kHeaderSize, '\0');
    std::memcpy(file.data(), kSignature, sizeof kSignature);
    PutLe32(file, 8, 1);
    PutLe32(file, 16, static_cast<uint32_t>(firstWrite));
    const std::array<uint16_t, 8> time = {2024, 5, 5, 17, 9, 30, 15, 0};
    for (std::size_t i = 0; i < time.size(); ++i) {
        file[24 + 2 * i] = static_cast<char>(time[i] & 0xFF);
        file[25 + 2 * i] = static_cast<char>(time[i] >> 8);
    }
    std::string body = plain;
    body.resize((plain.size() + 7) / 8 * 8, '\0');
    return file + OpenSslBlowfish(body, BF_ENCRYPT);
}

class XmlResCipherTest : public ScratchFolderTest {};

TEST_F(XmlResCipherTest, EncryptThenDecryptGivesTheInputBack) {
    for (std::size_t size : {0u, 1u, 8u, 9u, 5000u}) {
        SCOPED_TRACE("size " + std::to_string(size));
        const std::string plain = SampleBytes(size);
        WriteBytes(Path("plain.xml"), plain);
        // Older, longer files stand where the outputs go: both are replaced.
        WriteBytes(Path("enc.xml"), std::string(6000, 'x'));
        WriteBytes(Path("dec.xml"), std::string(6000, 'y'));

        XmlResRun encrypt = RunXmlResWith({"encrypt", Path("plain.xml"), Path("enc.xml")});
        ASSERT_EQ(encrypt.exitCode, 0) << encrypt.err;
        const std::string enciphered = ReadBytes(Path("enc.xml"));
        EXPECT_EQ(enciphered.size(), kHeaderSize + (size + 7) / 8 * 8);
        if (size >= 8) {
            EXPECT_EQ(enciphered.find(plain.substr(0, 8)), std::string::npos) << "stored in clear";
        }

        XmlResRun decrypt = RunXmlResWith({"decrypt", Path("enc.xml"), Path("dec.xml")});
        ASSERT_EQ(decrypt.exitCode, 0) << decrypt.err;
        EXPECT_EQ(ReadBytes(Path("dec.xml")), plain);
        EXPECT_TRUE(encrypt.out.empty() && decrypt.out.empty());
    }
}

TEST_F(XmlResCipherTest, DecryptReadsAFileEncipheredElsewhere) {
    // 13 bytes: the last block is padded, and the header says where the text ends.
    for (const std::string& plain : {SampleBytes(13), SampleBytes(64), SampleBytes(5000)}) {
        WriteBytes(Path("other.xml"), EncipherIndependently(plain, plain.size()));
        XmlResRun run = RunXmlResWith({"decrypt", Path("other.xml"), Path("plain.xml")});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(ReadBytes(Path("plain.xml")), plain) << plain.size() << " bytes";
    }
}

TEST_F(XmlResCipherTest, DecryptKeepsAllOfAFileWrittenInPieces) {
    // Written as 8 + 9 + 5000 bytes: the header knows only the first 8.
    for (std::size_t size : {17u, 5017u}) {
        const std::string plain = SampleBytes(size);
        WriteBytes(Path("pieces.xml"), EncipherIndependently(plain, 8));
        XmlResRun run = RunXmlResWith({"decrypt", Path("pieces.xml"), Path("plain.xml")});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(ReadBytes(Path("plain.xml")), plain) << size << " bytes";
    }
}

TEST_F(XmlResCipherTest, EncryptWritesTheFormatOthersRead) {
    const std::string plain = SampleBytes(77);
    WriteBytes(Path("plain.xml"), plain);
    ASSERT_EQ(RunXmlResWith({"encrypt", Path("plain.xml"), Path("enc.xml")}).exitCode, 0);
    const std::string file = ReadBytes(Path("enc.xml"));
    ASSERT_EQ(file.size(), kHeaderSize + 80);

    EXPECT_EQ(file.compare(0, 8, reinterpret_cast<const char*>(kSignature), 8), 0);
    EXPECT_EQ(GetLe32(file, 8), 1u);
    EXPECT_EQ(GetLe32(file, 12), 0u);
    EXPECT_EQ(GetLe32(file, 16), plain.size());
    EXPECT_EQ(GetLe32(file, 20), 0u);
    const auto field = [&](int i) { return GetLe32(file, 24 + 2 * i) & 0xFFFF; };
    EXPECT_GE(field(0), 2000u) << "year";
    EXPECT_TRUE(field(1) >= 1 && field(1) <= 12) << "month";
    EXPECT_LE(field(2), 6u) << "day of week";
    EXPECT_EQ(field(7), 0u) << "milliseconds";

    std::string body = OpenSslBlowfish(file.substr(kHeaderSize), BF_DECRYPT);
    EXPECT_EQ(body, plain + std::string(3, '\0'));
}

TEST_F(XmlResCipherTest, DecryptCopiesAPlainFile) {
    const std::string plain = SampleBytes(300);
    WriteBytes(Path("plain.xml"), plain);
    XmlResRun run = RunXmlResWith({"decrypt", Path("plain.xml"), Path("copy.xml")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadBytes(Path("copy.xml")), plain);
}

// ---- Paths that are not plain files, damaged files, files written in pieces

// Runs xmlres and expects exit 1 with a single line on the error stream that
// names `mention`.
void ExpectOneLineFailure(const std::vector<std::string>& args, const std::string& mention) {
    std::string joined;
    for (const std::string& arg : args) joined += arg + " ";
    XmlResRun run = RunXmlResWith(args);
    EXPECT_EQ(run.exitCode, 1) << joined;
    EXPECT_TRUE(run.out.empty()) << joined << "printed " << run.out;
    EXPECT_EQ(run.err.rfind("xmlres: ", 0), 0u) << joined << ": " << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << joined << ": " << run.err;
    EXPECT_NE(run.err.find(mention), std::string::npos) << joined << ": " << run.err;
}

TEST_F(XmlResCipherTest, BadPathsGetOneLineAndExitOne) {
    std::filesystem::create_directory(Path("folder"));
    WriteBytes(Path("in.xml"), SampleBytes(20));
    std::filesystem::create_symlink(Path("nowhere"), Path("dangling"));
    const std::string folder = Path("folder"), in = Path("in.xml"), out = Path("out.xml");
    const struct {
        std::vector<std::string> args;
        std::string mention;
    } cases[] = {
        {{"encrypt", folder, out}, folder},
        {{"decrypt", folder, out}, folder},
        {{"encrypt", in, folder}, folder},
        {{"decrypt", in, folder}, folder},
        {{"encrypt", Path("absent.xml"), out}, "absent.xml"},
        {{"encrypt", in, Path("no/such/folder/out.xml")}, "out.xml"},
        {{"decrypt", in, Path("dangling")}, "dangling"},
    };
    for (const auto& c : cases) ExpectOneLineFailure(c.args, c.mention);
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(std::filesystem::is_symlink(Path("dangling")));
    EXPECT_FALSE(std::filesystem::exists(Path("nowhere")));
}

TEST_F(XmlResCipherTest, AFailedWriteKeepsAPathItDidNotCreate) {
    WriteBytes(Path("in.xml"), SampleBytes(20));
    std::filesystem::create_symlink("/dev/full", Path("full"));
    for (const char* command : {"encrypt", "decrypt"}) {
        ExpectOneLineFailure({command, Path("in.xml"), Path("full")}, "full");
        EXPECT_TRUE(std::filesystem::is_symlink(Path("full"))) << command;
    }
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}

// A regular output is replaced whole: its mode stays, a link to it stays a
// link, and no temporary file is left beside it.
TEST_F(XmlResCipherTest, ARegularOutputIsReplacedWhole) {
    const std::string plain = SampleBytes(77);
    WriteBytes(Path("in.xml"), plain);
    WriteBytes(Path("target.xml"), std::string(500, 'x'));
    std::filesystem::permissions(Path("target.xml"), std::filesystem::perms(0640));
    std::filesystem::create_symlink(Path("target.xml"), Path("link.xml"));

    XmlResRun run = RunXmlResWith({"encrypt", Path("in.xml"), Path("link.xml")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(std::filesystem::is_symlink(Path("link.xml")));
    EXPECT_EQ(std::filesystem::status(Path("target.xml")).permissions(), std::filesystem::perms(0640));
    const std::string written = ReadBytes(Path("target.xml"));
    EXPECT_EQ(written.compare(0, 8, reinterpret_cast<const char*>(kSignature), 8), 0);
    EXPECT_EQ(written.substr(kHeaderSize), EncipherIndependently(plain, plain.size()).substr(kHeaderSize));
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(m_dir)) ++entries;
    EXPECT_EQ(entries, 3u) << "in.xml, target.xml and link.xml only";
}

// Pipes and descriptors are read once and written in place.
TEST_F(XmlResCipherTest, PipesAreReadOnceAndWrittenInPlace) {
    const std::string plain = SampleBytes(300);
    const std::string enciphered = EncipherIndependently(plain, plain.size());
    int in[2];
    ASSERT_EQ(::pipe(in), 0);
    ASSERT_EQ(::write(in[1], enciphered.data(), enciphered.size()), static_cast<ssize_t>(enciphered.size()));
    ::close(in[1]);
    XmlResRun run = RunXmlResWith({"decrypt", "/dev/fd/" + std::to_string(in[0]), Path("plain.xml")});
    ::close(in[0]);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadBytes(Path("plain.xml")), plain);

    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    run = RunXmlResWith({"decrypt", Path("plain.xml"), "/dev/fd/" + std::to_string(out[1])});
    ::close(out[1]);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string piped(1000, '\0');
    ssize_t got = ::read(out[0], piped.data(), piped.size());
    ::close(out[0]);
    EXPECT_EQ(piped.substr(0, got > 0 ? static_cast<std::size_t>(got) : 0), plain);

    // A descriptor named as a file (standard output sent to a log) is
    // written where it stands, not truncated.
    WriteBytes(Path("log.txt"), "earlier\n");
    int log = ::open(Path("log.txt").c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(log, 0);
    run = RunXmlResWith({"decrypt", Path("plain.xml"), "/dev/fd/" + std::to_string(log)});
    ::close(log);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadBytes(Path("log.txt")), "earlier\n" + plain);
}

// What the enciphered file class writes, several writes at a time, comes
// back whole, trailing zero bytes included.
TEST_F(XmlResCipherTest, DecryptGivesBackEveryByteOfAFileWrittenInSeveralWrites) {
    const std::vector<std::vector<std::size_t>> writes = {{5, 2}, {3, 1, 1, 2}, {13, 6, 2}, {8, 9, 7}, {1, 30, 0, 4}};
    for (const std::vector<std::size_t>& pieces : writes) {
        std::string plain = SampleBytes(40);
        std::size_t total = 0;
        for (std::size_t piece : pieces) total += piece;
        plain.resize(total);
        if (total > 6) plain[total - 1] = '\0';  // zero bytes written are text too
        SCOPED_TRACE(total);
        {
            CZelFileBlowFish file;
            ASSERT_TRUE(file.Open(Path("pieces.xml").c_str(), CFile::modeCreate | CFile::modeWrite));
            std::size_t at = 0;
            for (std::size_t piece : pieces) {
                ASSERT_TRUE(file.Write(plain.data() + at, static_cast<UINT>(piece)));
                at += piece;
            }
        }  // closed by its destructor
        EXPECT_EQ(GetLe32(ReadBytes(Path("pieces.xml")), 16), total) << "the header covers every write";
        XmlResRun run = RunXmlResWith({"decrypt", Path("pieces.xml"), Path("plain.xml")});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(ReadBytes(Path("plain.xml")), plain);
    }
}

TEST_F(XmlResCipherTest, DamagedFilesAreNamedAndGiveNoOutput) {
    const std::string text = "<STRINGTABLE_INFO><STRINGTABLE id=\"IDS_A\" value=\"a\"/></STRINGTABLE_INFO>\n";
    const std::string whole = EncipherIndependently(text, text.size());
    std::string otherKey = whole;
    for (std::size_t at = kHeaderSize; at < otherKey.size(); ++at) otherKey[at] = static_cast<char>(otherKey[at] ^ 0x5A);
    std::string random = whole.substr(0, kHeaderSize);
    for (std::size_t i = 0; i < 64; ++i) random.push_back(static_cast<char>((i * 167 + 13) * 31 % 251));
    PutLe32(random, 16, 64);
    const struct {
        const char* what;
        std::string file;
        const char* message;
    } cases[] = {
        {"cut inside a block", whole.substr(0, whole.size() - 3), "the file ends inside a block"},
        {"cut at a block end", whole.substr(0, whole.size() - 8), "the file ends before"},
        {"body enciphered otherwise", otherKey, "wrong key or not an enciphered file"},
        {"no padding to tell by", random, "wrong key or not an enciphered file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(Path("damaged.xml"), c.file);
        ExpectOneLineFailure({"decrypt", Path("damaged.xml"), Path("plain.xml")}, c.message);
        EXPECT_FALSE(std::filesystem::exists(Path("plain.xml")));
    }
}

}  // namespace
