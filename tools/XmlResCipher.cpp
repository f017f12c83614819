#include "tools/XmlResCipher.h"

#include <algorithm>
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

// The plain size an enciphered file records: the byte count of its first
// write, little-endian at offset 16 of the header.
size_t RecordedPlainSize(const std::vector<char>& file) {
    const auto* p = reinterpret_cast<const unsigned char*>(file.data()) + 16;
    return static_cast<size_t>(p[0]) | static_cast<size_t>(p[1]) << 8 | static_cast<size_t>(p[2]) << 16 |
           static_cast<size_t>(p[3]) << 24;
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
    // The body ends in the zero padding of its last block; the header
    // records how much of it is text.
    size_t size = static_cast<size_t>(length);
    if (IsEnciphered(file)) size = std::min(RecordedPlainSize(file), size);
    bool ok = WriteWhole(out, buffer, size, error);
    FreeEncryptedBuffer(buffer);
    return ok;
}
