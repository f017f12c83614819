// Fuzzes the whole-file reader of resource files: any byte string written to
// a file must load without fault, plain when it lacks the enciphered header,
// deciphered block by block when it has it, and always with zero bytes
// behind the text. The in-memory decipherment of the tools must agree with
// it on every byte it delivers.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "xmlui/CZelBlowFish.h"
#include "xmlui/CZelFileBlowFish.h"
#include "xmlui/EncipheredFormat.h"
#include "xmlui/ReadEncryptedFile.h"

namespace {

// A file of this process only, in memory where possible.
const std::string& ScratchPath() {
    static const std::string path = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string dir = tmp && *tmp ? tmp : (access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp");
        return dir + "/encrypted_file_fuzz." + std::to_string(getpid());
    }();
    return path;
}

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

bool WriteInput(const uint8_t* data, size_t size) {
    int fd = open(ScratchPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < size) {
        ssize_t put = write(fd, data + done, size - done);
        if (put <= 0) break;
        done += static_cast<size_t>(put);
    }
    close(fd);
    return done == size;
}

// What the reader must deliver for this file content.
std::vector<BYTE> Expected(const uint8_t* data, size_t size) {
    const size_t header = CZelFileBlowFish::headerSize;
    bool enciphered = size >= header && std::memcmp(data, CZelFileBlowFish::signature, 8) == 0;
    if (!enciphered) return std::vector<BYTE>(data, data + size);
    std::vector<BYTE> body(data + header, data + header + (size - header) / 8 * 8);
    static const BYTE key[] = "KVXRT$$$MWPLQZ";
    static const CZelBlowFish cipher(key, sizeof(key));
    cipher.Decrypt(body.data(), body.size());
    return body;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!WriteInput(data, size)) return 0;
    char* buffer = nullptr;
    LONG length = -1;
    BOOL ok = ReadEncryptedFile(ScratchPath().c_str(), &buffer, &length);
    unlink(ScratchPath().c_str());
    Check(ok && buffer != nullptr && length >= 0);

    std::vector<BYTE> expected = Expected(data, size);
    Check(static_cast<size_t>(length) == expected.size());
    Check(expected.empty() || std::memcmp(buffer, expected.data(), expected.size()) == 0);
    for (LONG i = 0; i < 100; ++i) Check(buffer[length + i] == 0);
    FreeEncryptedBuffer(buffer);

    std::vector<char> text;
    EncipheredFormat::Decipher(reinterpret_cast<const char*>(data), size, text);
    Check(text.size() <= expected.size());
    Check(text.empty() || std::memcmp(text.data(), expected.data(), text.size()) == 0);
    return 0;
}
