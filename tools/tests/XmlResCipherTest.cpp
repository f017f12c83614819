// `xmlres encrypt` and `xmlres decrypt`: whole files in both directions, and
// agreement with an independent encipherment of the format built here with
// OpenSSL's Blowfish.
#define OPENSSL_SUPPRESS_DEPRECATED  // the low-level Blowfish calls are all we need
#include <openssl/blowfish.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "tools/tests/XmlResTestSupport.h"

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

}  // namespace
