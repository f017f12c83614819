#include "xmlui/EncipheredFormat.h"

#include <algorithm>
#include <cstring>
#include <ctime>

namespace {

// The password with its terminating zero byte: 15 key bytes.
constexpr char kPassword[] = "KVXRT$$$MWPLQZ";
static_assert(sizeof(kPassword) == 15);

constexpr size_t kBlock = CZelBlowFish::blockSize;
constexpr size_t kCountOffset = 16;
constexpr size_t kTimeOffset = 24;

void PutLittleEndian16(BYTE* at, unsigned value) {
    at[0] = static_cast<BYTE>(value);
    at[1] = static_cast<BYTE>(value >> 8);
}

void PutLittleEndian32(BYTE* at, UINT value) {
    PutLittleEndian16(at, value & 0xFFFF);
    PutLittleEndian16(at + 2, value >> 16);
}

// The local time as the 16-byte date record of the header.
void PutLocalTime(BYTE* at) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const unsigned fields[8] = {
        static_cast<unsigned>(local.tm_year + 1900), static_cast<unsigned>(local.tm_mon + 1),
        static_cast<unsigned>(local.tm_wday),        static_cast<unsigned>(local.tm_mday),
        static_cast<unsigned>(local.tm_hour),        static_cast<unsigned>(local.tm_min),
        static_cast<unsigned>(std::min(local.tm_sec, 59)), 0u};
    for (int i = 0; i < 8; ++i) PutLittleEndian16(at + 2 * i, fields[i]);
}

// Deciphered with another key, or not enciphered at all, a body reads as
// random bytes, about one in nine of them a control character that text
// never holds (zero bytes aside: writers may end their text with one).
// Binary content may hold some: only a share well above what text could
// plausibly hold counts.
bool LooksRandom(const std::vector<char>& text) {
    size_t controls = 0;
    for (char c : text) {
        auto b = static_cast<unsigned char>(c);
        if ((b != 0 && b < 0x20 && b != '\t' && b != '\n' && b != '\r') || b == 0x7F) ++controls;
    }
    return controls * 32 > text.size();
}

// The zero padding of the last block behind the recorded count: another key
// leaves noise there.
bool PaddingIsZero(const std::vector<char>& body, size_t from) {
    return std::all_of(body.begin() + static_cast<std::ptrdiff_t>(from), body.end(), [](char c) { return c == 0; });
}

// A body whose header records less than all but its last block was written
// in pieces by a writer that recorded only the first: its text runs to the
// last non-zero byte of the last block.
size_t EndOfPiecewiseText(const std::vector<char>& body) {
    size_t size = body.size();
    size_t padding = 0;
    while (size > 0 && padding + 1 < kBlock && body[size - 1] == '\0') {
        --size;
        ++padding;
    }
    return size;
}

}  // namespace

const CZelBlowFish& EncipheredFormat::Cipher() {
    static const CZelBlowFish cipher(reinterpret_cast<const BYTE*>(kPassword), static_cast<int>(sizeof(kPassword)));
    return cipher;
}

bool EncipheredFormat::HasHeader(const char* file, size_t size) {
    return file != nullptr && size >= headerSize && std::memcmp(file, signature, sizeof(signature)) == 0;
}

void EncipheredFormat::BuildHeader(BYTE* header, UINT count) {
    std::memset(header, 0, headerSize);
    std::memcpy(header, signature, sizeof(signature));
    PutLittleEndian32(header + 8, 1);
    PutLittleEndian32(header + kCountOffset, count);
    PutLocalTime(header + kTimeOffset);
}

UINT EncipheredFormat::RecordedCount(const BYTE* header) {
    const BYTE* p = header + kCountOffset;
    return static_cast<UINT>(p[0]) | static_cast<UINT>(p[1]) << 8 | static_cast<UINT>(p[2]) << 16 |
           static_cast<UINT>(p[3]) << 24;
}

void EncipheredFormat::SetRecordedCount(BYTE* header, UINT count) { PutLittleEndian32(header + kCountOffset, count); }

std::vector<char> EncipheredFormat::Encipher(const char* text, size_t size) {
    size_t body = (size + kBlock - 1) / kBlock * kBlock;
    std::vector<char> file(headerSize + body, '\0');
    BuildHeader(reinterpret_cast<BYTE*>(file.data()), static_cast<UINT>(size));
    if (size != 0) std::memcpy(file.data() + headerSize, text, size);
    Cipher().Encrypt(reinterpret_cast<BYTE*>(file.data() + headerSize), body);
    return file;
}

EncipheredFormat::Problem EncipheredFormat::Decipher(const char* file, size_t size, std::vector<char>& text) {
    text.clear();
    if (!HasHeader(file, size)) {
        if (size != 0) text.assign(file, file + size);
        return Problem::None;
    }
    size_t body = size - headerSize;
    text.assign(file + headerSize, file + headerSize + body / kBlock * kBlock);
    Cipher().Decrypt(reinterpret_cast<BYTE*>(text.data()), text.size());
    if (text.size() != body) return Problem::EndsInsideBlock;
    size_t recorded = RecordedCount(reinterpret_cast<const BYTE*>(file));
    if (recorded > body) return Problem::ShorterThanRecorded;
    bool padded = recorded < body && recorded + kBlock > body;
    if (padded && !PaddingIsZero(text, recorded)) return Problem::WrongKey;
    text.resize(recorded + kBlock > body ? recorded : EndOfPiecewiseText(text));
    if (!padded && LooksRandom(text)) return Problem::WrongKey;
    return Problem::None;
}

EncipheredFormat::Problem EncipheredFormat::Inspect(const char* file, size_t size) {
    std::vector<char> text;
    return Decipher(file, size, text);
}

const char* EncipheredFormat::Describe(Problem problem) {
    switch (problem) {
    case Problem::None:
        return "no problem";
    case Problem::EndsInsideBlock:
        return "the file ends inside a block";
    case Problem::ShorterThanRecorded:
        return "the file ends before the length its header records";
    case Problem::WrongKey:
        return "wrong key or not an enciphered file";
    }
    return "unknown problem";
}
