// The cipher against the published variable-key test vectors and against
// OpenSSL's Blowfish for every key length.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/blowfish.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "xmlui/CZelBlowFish.h"

namespace {

// One check: a key, a plaintext block and its expected ciphertext, each held as a 64-bit number
// whose high 32 bits are the left half of the block.
struct Vector {
    uint64_t key;
    uint64_t plain;
    uint64_t cipher;
};

// The classic ECB set: 8-byte keys, blocks as two big-endian words.
constexpr Vector kVectors[] = {
    {0x0000000000000000, 0x0000000000000000, 0x4EF997456198DD78},
    {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0x51866FD5B85ECB8A},
    {0x3000000000000000, 0x1000000000000001, 0x7D856F9A613063F2},
    {0x1111111111111111, 0x1111111111111111, 0x2466DD878B963C9D},
    {0x0123456789ABCDEF, 0x1111111111111111, 0x61F9C3802281B096},
    {0x1111111111111111, 0x0123456789ABCDEF, 0x7D0CC630AFDA1EC7},
    {0xFEDCBA9876543210, 0x0123456789ABCDEF, 0x0ACEAB0FC6A0A28D},
    {0x7CA110454A1A6E57, 0x01A1D6D039776742, 0x59C68245EB05282B},
    {0x0131D9619DC1376E, 0x5CD54CA83DEF57DA, 0xB1B8CC0B250F09A0},
    {0x07A1133E4A0B2686, 0x0248D43806F67172, 0x1730E5778BEA1DA4},
    {0x3849674C2602319E, 0x51454B582DDF440A, 0xA25E7856CF2651EB},
    {0x04B915BA43FEB5B6, 0x42FD443059577FA2, 0x353882B109CE8F1A},
    {0x0113B970FD34F2CE, 0x059B5E0851CF143A, 0x48F4D0884C379918},
    {0x0170F175468FB5E6, 0x0756D8E0774761D2, 0x432193B78951FC98},
    {0x43297FAD38E373FE, 0x762514B829BF486A, 0x13F04154D69D1AE5},
    {0x07A7137045DA2A16, 0x3BDD119049372802, 0x2EEDDA93FFD39C79},
    {0x04689104C2FD3B2F, 0x26955F6835AF609A, 0xD887E0393C2DA6E3},
    {0x37D06BB516CB7546, 0x164D5E404F275232, 0x5F99D04F5B163969},
    {0x1F08260D1AC2465E, 0x6B056E18759F5CCA, 0x4A057A3B24D3977B},
    {0x584023641ABA6176, 0x004BD6EF09176062, 0x452031C1E4FADA8E},
    {0x025816164629B007, 0x480D39006EE762F2, 0x7555AE39F59B87BD},
    {0x49793EBC79B3258F, 0x437540C8698F3CFA, 0x53C55F9CB49FC019},
    {0x4FB05E1515AB73A7, 0x072D43A077075292, 0x7A8E7BFA937E89A3},
    {0x49E95D6D4CA229BF, 0x02FE55778117F12A, 0xCF9C5D7A4986ADB5},
    {0x018310DC409B26D6, 0x1D9D5C5018F728C2, 0xD1ABB290658BC778},
    {0x1C587F1C13924FEF, 0x305532286D6F295A, 0x55CB3774D13EF201},
    {0x0101010101010101, 0x0123456789ABCDEF, 0xFA34EC4847B268B2},
    {0x1F1F1F1F0E0E0E0E, 0x0123456789ABCDEF, 0xA790795108EA3CAE},
    {0xE0FEE0FEF1FEF1FE, 0x0123456789ABCDEF, 0xC39E072D9FAC631D},
    {0x0000000000000000, 0xFFFFFFFFFFFFFFFF, 0x014933E0CDAFF6E4},
    {0xFFFFFFFFFFFFFFFF, 0x0000000000000000, 0xF21E9A77B71C49BC},
    {0x0123456789ABCDEF, 0x0000000000000000, 0x245946885754369A},
    {0xFEDCBA9876543210, 0xFFFFFFFFFFFFFFFF, 0x6B5C5A9C5D9E0A5A},
};

// Splits the key most significant byte first, so 0x0123456789ABCDEF gives the bytes 01 23 45 67 89
// AB CD EF, the order in which the vectors expect the cipher constructor to see the key.
std::vector<BYTE> KeyBytes(uint64_t key) {
    std::vector<BYTE> bytes(8);
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<BYTE>(key >> (56 - 8 * i));
    return bytes;
}

// OpenSSL reads each half big-endian; the file format reads it little-endian.
void SwapHalves(std::vector<BYTE>& data) {
    // Reverses each whole 4-byte group in place, 01 02 03 04 becoming 04 03 02 01; a final group
    // shorter than four bytes is left out, and applying it twice gives back the input.
    for (size_t i = 0; i + 4 <= data.size(); i += 4) std::reverse(data.begin() + i, data.begin() + i + 4);
}

// Reference ECB in CZelBlowFish's byte order: swap into OpenSSL's view, cipher each whole 8-byte
// block in place, swap back. The data comes by value, so the caller's plaintext stays as it was
// for the later comparison; `direction` is BF_ENCRYPT or BF_DECRYPT.
std::vector<BYTE> OpenSslEcb(const std::vector<BYTE>& key, std::vector<BYTE> data, int direction) {
    BF_KEY schedule;
    BF_set_key(&schedule, static_cast<int>(key.size()), key.data());
    SwapHalves(data);
    for (size_t i = 0; i + 8 <= data.size(); i += 8) BF_ecb_encrypt(&data[i], &data[i], &schedule, direction);
    SwapHalves(data);
    return data;
}

std::vector<BYTE> RandomBytes(std::mt19937& random, size_t count) {
    std::vector<BYTE> bytes(count);
    for (BYTE& b : bytes) b = static_cast<BYTE>(random());
    return bytes;
}

// Uses the word interface, so no byte order enters: each vector's high word is the left half.
// Deciphering the result with the same object must restore the plaintext, so one key schedule is
// checked in both directions.
TEST(BlowFishTest, PublishedVectorsAtWordLevel) {
    for (const Vector& v : kVectors) {
        // Prints key and plaintext in hex so a failing vector can be found in the table.
        SCOPED_TRACE(testing::Message() << std::hex << "key " << v.key << " plain " << v.plain);
        std::vector<BYTE> key = KeyBytes(v.key);
        CZelBlowFish cipher(key.data(), 8);
        uint32_t left = static_cast<uint32_t>(v.plain >> 32);
        uint32_t right = static_cast<uint32_t>(v.plain);
        cipher.EncryptBlock(left, right);
        EXPECT_EQ((uint64_t{left} << 32 | right), v.cipher);
        cipher.DecryptBlock(left, right);
        EXPECT_EQ((uint64_t{left} << 32 | right), v.plain);
    }
}

// Pins the byte layout of the buffer interface: the expected bytes are the vector words with each
// 32-bit half reversed, so Encrypt must read and write every half least significant byte first.
TEST(BlowFishTest, BlocksAreTwoLittleEndianHalves) {
    struct Case {
        uint64_t key;
        std::vector<BYTE> plain;
        std::vector<BYTE> cipher;
    };
    const Case cases[] = {
        // Words 00000000 00000000 -> 4EF99745 6198DD78.
        {0, {0, 0, 0, 0, 0, 0, 0, 0}, {0x45, 0x97, 0xF9, 0x4E, 0x78, 0xDD, 0x98, 0x61}},
        // Words 01234567 89ABCDEF -> 7D0CC630 AFDA1EC7.
        {0x1111111111111111,
         {0x67, 0x45, 0x23, 0x01, 0xEF, 0xCD, 0xAB, 0x89},
         {0x30, 0xC6, 0x0C, 0x7D, 0xC7, 0x1E, 0xDA, 0xAF}},
    };
    for (const Case& c : cases) {
        std::vector<BYTE> key = KeyBytes(c.key);
        CZelBlowFish cipher(key.data(), 8);
        std::vector<BYTE> data = c.plain;
        cipher.Encrypt(data.data(), data.size());
        EXPECT_EQ(data, c.cipher);
        cipher.Decrypt(data.data(), data.size());
        EXPECT_EQ(data, c.plain);
    }
}

// The fixed seed makes keys and data the same on every run. Every allowed key length gets a fresh
// random key and 64 bytes, eight blocks, compared with OpenSSL's result and then deciphered back.
TEST(BlowFishTest, MatchesOpenSslForEveryKeyLength) {
    std::mt19937 random(20240229);
    for (int length = CZelBlowFish::minKeyLength; length <= CZelBlowFish::maxKeyLength; ++length) {
        SCOPED_TRACE(length);
        std::vector<BYTE> key = RandomBytes(random, static_cast<size_t>(length));
        std::vector<BYTE> plain = RandomBytes(random, 64);
        CZelBlowFish cipher(key.data(), length);
        std::vector<BYTE> data = plain;
        cipher.Encrypt(data.data(), data.size());
        EXPECT_EQ(data, OpenSslEcb(key, plain, BF_ENCRYPT));
        cipher.Decrypt(data.data(), data.size());
        EXPECT_EQ(data, plain);
    }
}

// The block is enciphered under the valid key first; after each refused SetKey (null key, zero,
// negative and one past maxKeyLength) the same block must give the same ciphertext, so a refused
// key leaves the previous schedule in place.
TEST(BlowFishTest, InvalidKeyChangesNothing) {
    const BYTE key[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    const BYTE tooLong[CZelBlowFish::maxKeyLength + 1] = {};
    CZelBlowFish cipher(key, 8);
    uint32_t left = 0x01234567, right = 0x89ABCDEF;
    cipher.EncryptBlock(left, right);
    EXPECT_FALSE(cipher.SetKey(nullptr, 8));
    EXPECT_FALSE(cipher.SetKey(key, 0));
    EXPECT_FALSE(cipher.SetKey(key, -1));
    EXPECT_FALSE(cipher.SetKey(tooLong, CZelBlowFish::maxKeyLength + 1));
    uint32_t again = 0x01234567, againRight = 0x89ABCDEF;
    cipher.EncryptBlock(again, againRight);
    EXPECT_EQ(again, left);
    EXPECT_EQ(againRight, right);
}

// Thirteen bytes are one whole block and five left over: the first eight must match enciphering
// that block alone, and the last five must come back unchanged.
TEST(BlowFishTest, TrailingPartialBlockIsLeftAlone) {
    const BYTE key[] = "key";
    // Only the three letters are passed as the key; the array's terminating zero is not part of
    // it.
    CZelBlowFish cipher(key, 3);
    std::vector<BYTE> data = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    std::vector<BYTE> first(data.begin(), data.begin() + 8);
    cipher.Encrypt(first.data(), first.size());
    cipher.Encrypt(data.data(), data.size());
    EXPECT_TRUE(std::equal(first.begin(), first.end(), data.begin()));
    EXPECT_EQ(std::vector<BYTE>(data.begin() + 8, data.end()), (std::vector<BYTE>{9, 10, 11, 12, 13}));
}

}  // namespace
