// Feeds arbitrary bytes to ParseMoneyText, as a buffer of that length (zero
// bytes included) and as the text up to its first zero byte. Both readings
// agree whenever the input holds no zero byte.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "net/ParseMoneyText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    const char* text = reinterpret_cast<const char*>(data);
    ULONGLONG whole = ParseMoneyText(text, static_cast<int>(size));
    std::string terminated(text, size);
    ULONGLONG upToZero = ParseMoneyText(terminated.c_str());
    if (std::memchr(data, 0, size) == nullptr && whole != upToZero) std::abort();
    return 0;
}
