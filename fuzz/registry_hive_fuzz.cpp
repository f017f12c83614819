// Reads arbitrary bytes as the registry's hive file, then writes the hive
// that was read and reads that text again: it must read whole and give the
// same keys and values, so that whatever survives a damaged file is saved
// and loaded again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/RegistryHiveText.h"

namespace {

bool SameValues(const RegistryKey& a, const RegistryKey& b) {
    if (a.path != b.path || a.values.size() != b.values.size()) return false;
    for (const auto& [name, value] : a.values) {
        auto found = b.values.find(name);
        if (found == b.values.end()) return false;
        const RegistryValue& other = found->second;
        if (value.name != other.name || value.type != other.type || value.data != other.data) return false;
    }
    return true;
}

bool SameHive(const RegistryHive& a, const RegistryHive& b) {
    if (a.size() != b.size()) return false;
    for (const auto& [folded, key] : a) {
        auto found = b.find(folded);
        if (found == b.end() || !SameValues(key, found->second)) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65536) return 0;
    RegistryHive hive;
    ReadRegistryHive(std::string(reinterpret_cast<const char*>(data), size), hive);
    for (const auto& [folded, key] : hive)
        if (folded != FoldRegistryName(key.path)) std::abort();
    const std::string text = RegistryHiveText(hive);
    RegistryHive again;
    if (!ReadRegistryHive(text, again) || !SameHive(hive, again)) std::abort();
    return 0;
}
