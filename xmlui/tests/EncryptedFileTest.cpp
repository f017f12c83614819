// The platform file class, the enciphered file class and the whole-file
// reader and writer, with OpenSSL's Blowfish as the second implementation.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/blowfish.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/CFile.h"
#include "xmlui/CZelFileBlowFish.h"
#include "xmlui/ReadEncryptedFile.h"

namespace {

using Bytes = std::vector<BYTE>;
namespace fs = std::filesystem;

// Rounds up to a whole 8-byte block: 0 stays 0, 1 and 8 give 8, 9 gives 16.
size_t RoundUp8(size_t n) { return (n + 7) / 8 * 8; }

// Bytes that change from one index to the next, i*131+7 cut to a byte: 7, 138, 13, ..., so a
// shifted or lost byte shows in a comparison.
Bytes Pattern(size_t count) {
    Bytes bytes(count);
    for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<BYTE>(i * 131 + 7);
    return bytes;
}

// Little-endian 32-bit read; the top byte is widened to uint32_t before the shift so a value of
// 0x80 or more is not shifted into the sign bit of int.
uint32_t Le32(const Bytes& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

unsigned Le16(const Bytes& b, size_t at) { return b[at] | b[at + 1] << 8; }

// The body cipher as OpenSSL computes it: key "KVXRT$$$MWPLQZ" with its zero
// byte, each 32-bit half of a block byte-swapped to OpenSSL's big-endian view.
Bytes OpenSslBody(Bytes data, int direction) {
    static const BYTE key[] = "KVXRT$$$MWPLQZ";
    BF_KEY schedule;
    BF_set_key(&schedule, 15, key);
    // Zero-pads to a whole block, as the enciphered body is stored; after this every 4-byte group
    // that swap reverses is complete.
    data.resize(RoundUp8(data.size()), 0);
    auto swap = [&data] {
        for (size_t i = 0; i < data.size(); i += 4) std::reverse(data.begin() + i, data.begin() + i + 4);
    };
    swap();
    for (size_t i = 0; i < data.size(); i += 8) BF_ecb_encrypt(&data[i], &data[i], &schedule, direction);
    swap();
    return data;
}

// A 40-byte header made without the writer: the 8 signature bytes, 1 at offset 8, the plaintext
// count little-endian at 16 to 19, sixteen bytes of time fields from 24 (eight 16-bit values, as
// HeaderOfWrittenFile reads them) and zeros elsewhere.
Bytes HandBuiltHeader(uint32_t count) {
    Bytes header(40, 0);
    const char signature[] = "VELDT\x02\x04\x09";
    std::copy(signature, signature + 8, header.begin());
    header[8] = 1;
    for (int i = 0; i < 4; ++i) header[16 + i] = static_cast<BYTE>(count >> (8 * i));
    const BYTE time[16] = {0xE8, 0x07, 3, 0, 5, 0, 15, 0, 12, 0, 30, 0, 0, 0, 0, 0};
    std::copy(time, time + 16, header.begin() + 24);
    return header;
}

// What one ReadEncryptedFile call gave: its result, the length it reported, a copy of the text,
// and whether it left the buffer pointer null.
struct Loaded {
    BOOL ok = FALSE;
    LONG length = 0;
    Bytes text;
    bool zeroBehind = false;  // the 100 bytes behind the text are zero
    bool bufferNull = false;
};

Loaded Load(const std::string& path) {
    Loaded result;
    // A non-null marker, so that bufferNull shows ReadEncryptedFile set the pointer to null itself
    // rather than leaving it alone.
    char* buffer = reinterpret_cast<char*>(1);
    result.ok = ReadEncryptedFile(path.c_str(), &buffer, &result.length);
    result.bufferNull = buffer == nullptr;
    if (result.ok && buffer != nullptr) {
        result.text.assign(buffer, buffer + result.length);
        // Reads 100 bytes past the reported length, so the test counts on the reader's buffer
        // reaching at least that far behind the text.
        result.zeroBehind = std::all_of(buffer + result.length, buffer + result.length + 100,
                                        [](char c) { return c == 0; });
    }
    FreeEncryptedBuffer(buffer);
    return result;
}

class TempDirTest : public testing::Test {
protected:
    // A new directory per test under TMPDIR, or /tmp when that is unset or empty; mkdtemp replaces
    // the XXXXXX in place, hence the writable string. TearDown removes it with everything in it.
    void SetUp() override {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/bftest.XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string PathOf(const char* name) const { return (m_dir / name).string(); }

    // Raw writes and reads go through the standard streams, not the classes under test, so those
    // classes are checked from outside.
    static void WriteRaw(const std::string& path, const Bytes& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static Bytes ReadRaw(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    fs::path m_dir;
};

// ---- CFile ----------------------------------------------------------------

using CFileTest = TempDirTest;

// One open per case on a fresh CFile. A failed open must leave GetLength at 0, and modeCreate
// without modeNoTruncate empties an existing file.
TEST_F(CFileTest, OpenModes) {
    std::string existing = PathOf("existing");
    WriteRaw(existing, Pattern(10));
    struct Case {
        const char* what;
        std::string path;
        UINT flags;
        BOOL opens;
        ULONGLONG lengthAfter;
    };
    const Case cases[] = {
        {"read existing", existing, CFile::modeRead, TRUE, 10},
        {"read missing", PathOf("missing"), CFile::modeRead, FALSE, 0},
        {"write missing without create", PathOf("missing"), CFile::modeWrite, FALSE, 0},
        {"create keeps nothing", existing, CFile::modeCreate | CFile::modeWrite, TRUE, 0},
        {"create missing", PathOf("new"), CFile::modeCreate | CFile::modeReadWrite, TRUE, 0},
        {"directory", m_dir.string(), CFile::modeRead, FALSE, 0},
        {"empty name", "", CFile::modeRead, FALSE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rewritten for every case, since the create case truncates it and later cases expect the
        // ten bytes again.
        WriteRaw(existing, Pattern(10));
        CFile file;
        EXPECT_EQ(file.Open(c.path.c_str(), c.flags | CFile::typeBinary | CFile::shareDenyNone), c.opens);
        EXPECT_EQ(file.GetLength(), c.lengthAfter);
    }
    // modeNoTruncate keeps the ten bytes; opening an object that already holds a file must fail.
    CFile keep;
    ASSERT_TRUE(keep.Open(existing.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite));
    EXPECT_EQ(keep.GetLength(), 10u);
    EXPECT_FALSE(keep.Open(existing.c_str(), CFile::modeRead)) << "already open";
}

// Trace: 100 bytes written leave the position at 100; seeking back 30 gives 70, so a 50-byte read
// returns only 30 and ends at 100 again. A negative absolute seek and the unknown origin 7 fail
// without moving. SetLength(40) cuts the file, as the raw read after Close confirms.
TEST_F(CFileTest, ReadWriteSeekAndLength) {
    std::string path = PathOf("file");
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeReadWrite));
    Bytes data = Pattern(100);
    EXPECT_TRUE(file.Write(data.data(), 100));
    EXPECT_EQ(file.GetPosition(), 100u);
    EXPECT_EQ(file.Seek(-30, CFile::current), 70u);
    Bytes back(50);
    EXPECT_EQ(file.Read(back.data(), 50), 30u) << "stops at the end";
    EXPECT_TRUE(std::equal(back.begin(), back.begin() + 30, data.begin() + 70));
    EXPECT_EQ(file.Seek(-1, CFile::begin), CFile::errorPosition);
    EXPECT_EQ(file.Seek(0, 7), CFile::errorPosition);
    EXPECT_EQ(file.GetPosition(), 100u) << "a failed seek keeps the position";
    EXPECT_TRUE(file.SetLength(40));
    EXPECT_EQ(file.GetLength(), 40u);
    EXPECT_EQ(file.SeekToEnd(), 40u);
    EXPECT_TRUE(file.Flush());
    file.Close();
    EXPECT_EQ(ReadRaw(path), Bytes(data.begin(), data.begin() + 40));

    // A closed object refuses every operation, and a file opened only for reading refuses writes
    // and SetLength.
    EXPECT_FALSE(file.Write(data.data(), 1)) << "closed";
    EXPECT_EQ(file.Read(back.data(), 1), 0u);
    EXPECT_EQ(file.Seek(0, CFile::begin), CFile::errorPosition);
    CFile readOnly;
    ASSERT_TRUE(readOnly.Open(path.c_str(), CFile::modeRead));
    EXPECT_FALSE(readOnly.Write(data.data(), 1));
    EXPECT_FALSE(readOnly.SetLength(0));
}

// ---- Reading and writing whole files ---------------------------------------

using EncryptedFileTest = TempDirTest;

// The file is built wholly outside the code under test, header by hand and body by OpenSSL, so the
// reader is checked against an independent writer. The reported length is the padded body, not the
// header count, and the padding reads as zeros.
TEST_F(EncryptedFileTest, ReadsFileEncipheredByOpenSsl) {
    std::string text = "<CONFIG_INFO><CONFIG name=\"VOLUME\" value=\"80\"/></CONFIG_INFO>";
    Bytes plain(text.begin(), text.end());
    Bytes file = HandBuiltHeader(static_cast<uint32_t>(plain.size()));
    Bytes body = OpenSslBody(plain, BF_ENCRYPT);
    file.insert(file.end(), body.begin(), body.end());
    std::string path = PathOf("config.xml");
    WriteRaw(path, file);

    Loaded loaded = Load(path);
    ASSERT_TRUE(loaded.ok);
    ASSERT_EQ(static_cast<size_t>(loaded.length), RoundUp8(plain.size()));
    EXPECT_EQ(std::string(loaded.text.begin(), loaded.text.begin() + text.size()), text);
    EXPECT_TRUE(std::all_of(loaded.text.begin() + text.size(), loaded.text.end(), [](BYTE b) { return b == 0; }));
    EXPECT_TRUE(loaded.zeroBehind);
}

TEST_F(EncryptedFileTest, RoundTripThroughWriterAndReader) {
    // Sizes cover empty, under one block, exactly one block, one byte over, and many blocks with a
    // remainder; 4099 bytes take 4104 on disk behind the header.
    for (size_t size : {0u, 1u, 7u, 8u, 9u, 4096u + 3u}) {
        SCOPED_TRACE(size);
        std::string path = PathOf("round");
        Bytes plain = Pattern(size);
        ASSERT_TRUE(WriteEncryptedFile(path.c_str(), plain.data(), static_cast<UINT>(size)));

        Bytes raw = ReadRaw(path);
        // Header of 40 bytes plus the padded body: 9 bytes take 40 + 16 = 56.
        ASSERT_EQ(raw.size(), 40 + RoundUp8(size));
        Bytes padded = plain;
        padded.resize(RoundUp8(size), 0);
        EXPECT_EQ(OpenSslBody(Bytes(raw.begin() + 40, raw.end()), BF_DECRYPT), padded) << "OpenSSL reads ours";

        Loaded loaded = Load(path);
        ASSERT_TRUE(loaded.ok);
        EXPECT_EQ(loaded.text, padded);
        EXPECT_TRUE(loaded.zeroBehind);
    }
}

// Writes 25 bytes in two calls through the class itself, then checks the header field by field.
// The clock is read before and after, and the stamp may lie one second outside either bound.
TEST_F(EncryptedFileTest, HeaderOfWrittenFile) {
    std::string path = PathOf("header");
    std::time_t before = std::time(nullptr);
    CZelFileBlowFish file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary));
    Bytes data = Pattern(25);
    ASSERT_TRUE(file.Write(data.data(), 5));
    ASSERT_TRUE(file.Write(data.data() + 5, 20));
    file.Close();
    std::time_t after = std::time(nullptr);

    Bytes raw = ReadRaw(path);
    // 25 bytes round up to 32, behind the 40-byte header.
    ASSERT_EQ(raw.size(), 40u + 32u);
    EXPECT_EQ(std::string(raw.begin(), raw.begin() + 8), std::string("VELDT\x02\x04\x09", 8));
    EXPECT_EQ(Le32(raw, 8), 1u);
    EXPECT_EQ(Le32(raw, 12), 0u);
    EXPECT_EQ(Le32(raw, 16), 25u) << "the count covers every write, not only the first";
    EXPECT_EQ(Le32(raw, 20), 0u);
    std::tm written{};
    // Header time fields: year at 24, month at 26, day of week at 28, day at 30, then hour, minute
    // and second at 32 to 36, milliseconds at 38.
    written.tm_year = static_cast<int>(Le16(raw, 24)) - 1900;
    written.tm_mon = static_cast<int>(Le16(raw, 26)) - 1;
    written.tm_mday = static_cast<int>(Le16(raw, 30));
    written.tm_hour = static_cast<int>(Le16(raw, 32));
    written.tm_min = static_cast<int>(Le16(raw, 34));
    written.tm_sec = static_cast<int>(Le16(raw, 36));
    // Lets mktime decide daylight saving; mktime also fills tm_wday, which then checks the
    // day-of-week field.
    written.tm_isdst = -1;
    std::time_t stamp = std::mktime(&written);
    EXPECT_GE(stamp, before - 1);
    EXPECT_LE(stamp, after + 1);
    EXPECT_EQ(Le16(raw, 28), static_cast<unsigned>(written.tm_wday)) << "day of week";
    EXPECT_EQ(Le16(raw, 38), 0u) << "milliseconds";

    // The second write continued the first one's partial block.
    Loaded loaded = Load(path);
    ASSERT_TRUE(loaded.ok);
    EXPECT_EQ(Bytes(loaded.text.begin(), loaded.text.begin() + 25), data);
}

// Content that is not a whole enciphered file comes back unchanged: shorter than the 40-byte
// header, 40 bytes without the signature, an XML document, the full signature on only 11 bytes,
// and seven of the eight signature bytes before 60 more.
TEST_F(EncryptedFileTest, PlainFilesLoadAsTheyAre) {
    const std::string signature("VELDT\x02\x04\x09", 8);
    struct Case {
        const char* what;
        std::string content;
    };
    const Case cases[] = {
        {"short xml", "<a/>"},
        {"39 bytes", std::string(39, 'x')},
        {"40 bytes without signature", std::string(40, 'y')},
        {"xml document", "<?xml version=\"1.0\"?><STRINGTABLE_INFO>" + std::string(300, ' ') + "</STRINGTABLE_INFO>"},
        {"signature but no whole header", signature + "abc"},
        {"signature prefix only", "VELDT\x02\x04" + std::string(60, 'z')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = PathOf("plain");
        WriteRaw(path, Bytes(c.content.begin(), c.content.end()));
        Loaded loaded = Load(path);
        ASSERT_TRUE(loaded.ok);
        EXPECT_EQ(std::string(loaded.text.begin(), loaded.text.end()), c.content);
        EXPECT_TRUE(loaded.zeroBehind);
    }
}

// 24 bytes make three blocks; cutting the file to 40 + 21 leaves two whole blocks and 5 bytes, so
// only the 16 bytes of the whole blocks come back.
TEST_F(EncryptedFileTest, BodyCutInsideABlockYieldsTheWholeBlocks) {
    std::string path = PathOf("cut");
    Bytes plain = Pattern(24);
    ASSERT_TRUE(WriteEncryptedFile(path.c_str(), plain.data(), 24));
    fs::resize_file(path, 40 + 21);

    Loaded loaded = Load(path);
    ASSERT_TRUE(loaded.ok);
    EXPECT_EQ(loaded.text, Bytes(plain.begin(), plain.begin() + 16));
    EXPECT_TRUE(loaded.zeroBehind) << "the undecipherable fragment is not handed back";
}

// Failed reads report length -1 and a null buffer; null arguments and a missing directory make
// either call fail, and the last check shows that none of these calls created the file x.
TEST_F(EncryptedFileTest, FailuresReturnZeroAndNoBuffer) {
    Loaded missing = Load(PathOf("missing.xml"));
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.length, -1);
    EXPECT_TRUE(missing.bufferNull);

    Loaded directory = Load(m_dir.string());
    EXPECT_FALSE(directory.ok);
    EXPECT_EQ(directory.length, -1);

    char* buffer = nullptr;
    LONG length = 0;
    EXPECT_FALSE(ReadEncryptedFile(nullptr, &buffer, &length));
    EXPECT_FALSE(ReadEncryptedFile(PathOf("x").c_str(), nullptr, &length));
    EXPECT_FALSE(ReadEncryptedFile(PathOf("x").c_str(), &buffer, nullptr));
    EXPECT_FALSE(WriteEncryptedFile(nullptr, "a", 1));
    EXPECT_FALSE(WriteEncryptedFile(PathOf("x").c_str(), nullptr, 1));
    EXPECT_FALSE(WriteEncryptedFile((m_dir / "no" / "such" / "dir").c_str(), "a", 1));
    EXPECT_FALSE(fs::exists(PathOf("x")));
}

// ---- The file class at arbitrary positions ---------------------------------

class BlowFishFileTest : public TempDirTest {
protected:
    // An enciphered file holding Pattern(size), open for reading and writing.
    void OpenWith(size_t size) {
        // Writes through WriteEncryptedFile, then reopens without truncating, so the class must
        // recognise the header and switch to enciphered access.
        m_path = PathOf("positions");
        m_plain = Pattern(size);
        ASSERT_TRUE(WriteEncryptedFile(m_path.c_str(), m_plain.data(), static_cast<UINT>(size)));
        ASSERT_TRUE(m_file.Open(m_path.c_str(), CFile::modeReadWrite | CFile::modeNoTruncate));
        ASSERT_TRUE(m_file.IsEncrypted());
    }
    // Seeks to an absolute plain position, expects the seek to land there, and trims the result to
    // what Read returned.
    Bytes ReadAt(LONGLONG position, UINT count) {
        Bytes out(count);
        EXPECT_EQ(m_file.Seek(position, CFile::begin), static_cast<ULONGLONG>(position));
        out.resize(m_file.Read(out.data(), count));
        return out;
    }

    std::string m_path;
    Bytes m_plain;
    CZelFileBlowFish m_file;
};

// 20 plain bytes pad to 24: GetLength is the size on disk, 40 + 24, while positions and SeekToEnd
// count plain bytes after the header. From 15, seeking back 16 would reach -1 and is refused; 4
// before the end is 20, where only the four padding zeros remain.
TEST_F(BlowFishFileTest, PositionsCountFromTheEndOfTheHeader) {
    OpenWith(20);
    EXPECT_EQ(m_file.GetPosition(), 0u);
    EXPECT_EQ(m_file.GetLength(), 40u + 24u) << "the whole size on disk";
    EXPECT_EQ(m_file.SeekToEnd(), 24u);
    EXPECT_EQ(ReadAt(5, 10), Bytes(m_plain.begin() + 5, m_plain.begin() + 15));
    EXPECT_EQ(m_file.GetPosition(), 15u);
    EXPECT_EQ(m_file.Seek(-1, CFile::begin), CFile::errorPosition);
    EXPECT_EQ(m_file.Seek(-16, CFile::current), CFile::errorPosition);
    EXPECT_EQ(m_file.GetPosition(), 15u);
    EXPECT_EQ(m_file.Seek(-4, CFile::end), 20u);
    Bytes rest(10);
    EXPECT_EQ(m_file.Read(rest.data(), 10), 4u) << "the zero padding of the last block";
    EXPECT_EQ(Bytes(rest.begin(), rest.begin() + 4), Bytes(4, 0));
    m_file.SeekToBegin();
    EXPECT_EQ(m_file.GetPosition(), 0u);
}

// The first write patches bytes 6 to 8 inside the first block. The second starts at 35, past the
// 24-byte body: 35 + 3 = 38 rounds up to a 40-byte body, 80 on disk, and bytes 20 to 34, 38 and 39
// read as zeros.
TEST_F(BlowFishFileTest, WritesAnywhereKeepTheirNeighbours) {
    OpenWith(20);
    const BYTE patch[3] = {'X', 'Y', 'Z'};
    ASSERT_EQ(m_file.Seek(6, CFile::begin), 6u);
    ASSERT_TRUE(m_file.Write(patch, 3));
    EXPECT_EQ(m_file.GetPosition(), 9u);
    // Behind the end: the gap reads as zeros.
    ASSERT_EQ(m_file.Seek(35, CFile::begin), 35u);
    ASSERT_TRUE(m_file.Write(patch, 3));

    Bytes expected = m_plain;
    std::copy(patch, patch + 3, expected.begin() + 6);
    expected.resize(35, 0);
    expected.insert(expected.end(), patch, patch + 3);
    expected.resize(40, 0);
    EXPECT_EQ(ReadAt(0, 100), expected);
    EXPECT_EQ(m_file.GetLength(), 40u + 40u);
}

// SetLength counts plain bytes and rounds the body to a block: 13 gives 16 with bytes 13 to 15
// zero, and growing to 30 gives 32 with zeros, the cut bytes not reappearing.
TEST_F(BlowFishFileTest, SetLengthShrinksAndGrowsInPlainBytes) {
    OpenWith(20);
    ASSERT_TRUE(m_file.SetLength(13));
    EXPECT_EQ(m_file.GetLength(), 40u + 16u);
    Bytes expected(m_plain.begin(), m_plain.begin() + 13);
    expected.resize(16, 0);
    EXPECT_EQ(ReadAt(0, 100), expected);

    ASSERT_TRUE(m_file.SetLength(30));
    EXPECT_EQ(m_file.GetLength(), 40u + 32u);
    expected.resize(32, 0);
    EXPECT_EQ(ReadAt(0, 100), expected);
}

// The recorded count follows the text: writes behind it and growth extend
// it, shrinking cuts it; rewriting inside the text leaves it.
TEST_F(BlowFishFileTest, TheHeaderCountFollowsWritesAndSetLength) {
    OpenWith(20);
    // Flushes first so the header on disk is current, then reads the count at offset 16.
    const auto recorded = [this] {
        m_file.Flush();
        return Le32(ReadRaw(m_path), 16);
    };
    EXPECT_EQ(recorded(), 20u);
    ASSERT_EQ(m_file.Seek(3, CFile::begin), 3u);
    ASSERT_TRUE(m_file.Write("ab", 2));
    EXPECT_EQ(recorded(), 20u);
    ASSERT_EQ(m_file.Seek(20, CFile::begin), 20u);
    ASSERT_TRUE(m_file.Write("cde", 3));
    EXPECT_EQ(recorded(), 23u);
    ASSERT_TRUE(m_file.SetLength(11));
    EXPECT_EQ(recorded(), 11u);
    // Checked after Close rather than through recorded, so the count must also be written when the
    // file is closed.
    ASSERT_TRUE(m_file.SetLength(29));
    m_file.Close();
    EXPECT_EQ(Le32(ReadRaw(m_path), 16), 29u);
}

// Without the signature the file opens as plain: positions are raw offsets, and two bytes written
// at 50 make a 52-byte file with no header or padding.
TEST_F(BlowFishFileTest, PlainFileStaysPlain) {
    m_path = PathOf("plain");
    std::string text(50, 'p');
    WriteRaw(m_path, Bytes(text.begin(), text.end()));
    ASSERT_TRUE(m_file.Open(m_path.c_str(), CFile::modeReadWrite | CFile::modeNoTruncate));
    EXPECT_FALSE(m_file.IsEncrypted());
    EXPECT_EQ(m_file.GetPosition(), 0u);
    EXPECT_EQ(m_file.SeekToEnd(), 50u);
    ASSERT_TRUE(m_file.Write("!!", 2));
    m_file.Close();
    text += "!!";
    EXPECT_EQ(ReadRaw(m_path), Bytes(text.begin(), text.end()));
}

}  // namespace
