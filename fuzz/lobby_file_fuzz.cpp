// Reads arbitrary bytes as the host's lobby description file. A refused file
// gets a message, valid UTF-8, naming the file; a file that is taken gets
// none.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "host/lobby/LobbyFile.h"
#include "host/lobby/LobbyModel.h"

namespace {

// Well-formed UTF-8 sequences of one to four bytes (overlong forms aside).
bool IsUtf8(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t extra = 0;
        if (lead >= 0x80) {
            if ((lead >> 5) == 6) extra = 1;
            else if ((lead >> 4) == 14) extra = 2;
            else if ((lead >> 3) == 30) extra = 3;
            else return false;
        }
        if (text.size() - i <= extra) return false;
        for (size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65536) return 0;
    LobbyModel model;
    std::string error;
    if (!LobbyFile::LoadText(reinterpret_cast<const char*>(data), size, "lobby.xml", model, error)) {
        if (error.rfind("lobby.xml", 0) != 0 || !IsUtf8(error)) std::abort();
        return 0;
    }
    if (!error.empty()) std::abort();
    return 0;
}
