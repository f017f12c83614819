#include "tools/XmlResCipher.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "xmlui/CZelFileBlowFish.h"
#include "xmlui/ReadEncryptedFile.h"

namespace {

bool ReadWhole(const std::string& path, std::vector<char>& bytes, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot read " + path;
        return false;
    }
    return true;
}

bool WriteWhole(const std::string& path, const char* data, size_t size, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(data, static_cast<std::streamsize>(size)) || !out.flush()) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

bool IsEnciphered(const std::vector<char>& file) {
    return file.size() >= CZelFileBlowFish::headerSize &&
           std::memcmp(file.data(), CZelFileBlowFish::signature, sizeof CZelFileBlowFish::signature) == 0;
}

// The byte count of the first write into an enciphered file, little-endian
// at offset 16 of the header.
size_t RecordedFirstWrite(const std::vector<char>& file) {
    const auto* p = reinterpret_cast<const unsigned char*>(file.data()) + 16;
    return static_cast<size_t>(p[0]) | static_cast<size_t>(p[1]) << 8 | static_cast<size_t>(p[2]) << 16 |
           static_cast<size_t>(p[3]) << 24;
}

// How much of a deciphered body of `bodySize` bytes is text. A file written
// at once (as `encrypt` writes) records the whole text, which ends in the
// body's last block. A count short of that block means the file was written
// in pieces and records only the first: the text then runs to the last
// non-zero byte of the zero-padded last block.
size_t PlainSize(size_t recorded, const char* body, size_t bodySize) {
    if (recorded >= bodySize) return bodySize;
    if (recorded + CZelBlowFish::blockSize > bodySize) return recorded;
    size_t size = bodySize;
    size_t padding = 0;
    while (size > 0 && padding + 1 < CZelBlowFish::blockSize && body[size - 1] == '\0') {
        --size;
        ++padding;
    }
    return size;
}

}  // namespace

bool XmlResCipher::Encrypt(const std::string& in, const std::string& out, std::string& error) {
    std::vector<char> plain;
    if (!ReadWhole(in, plain, error)) return false;
    if (WriteEncryptedFile(out.c_str(), plain.data(), static_cast<UINT>(plain.size())) == 0) {
        error = "cannot write " + out;
        return false;
    }
    return true;
}

bool XmlResCipher::Decrypt(const std::string& in, const std::string& out, std::string& error) {
    std::vector<char> file;
    if (!ReadWhole(in, file, error)) return false;
    char* buffer = nullptr;
    LONG length = 0;
    if (ReadEncryptedFile(in.c_str(), &buffer, &length) == 0) {
        error = "cannot read " + in;
        return false;
    }
    // The body ends in the zero padding of its last block.
    size_t size = static_cast<size_t>(length);
    if (IsEnciphered(file)) size = PlainSize(RecordedFirstWrite(file), buffer, size);
    bool ok = WriteWhole(out, buffer, size, error);
    FreeEncryptedBuffer(buffer);
    return ok;
}
