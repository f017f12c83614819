// Reads arbitrary bytes as the host's JSON form of a variant, as tetrad-host
// does for "--in". A form that is taken prints back to JSON that is taken
// again and prints the same; a refused form says why.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "action/CZelVariant.h"
#include "host/VariantJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65536) return 0;
    const char* text = reinterpret_cast<const char*>(data);
    nlohmann::json json = nlohmann::json::parse(text, text + size, nullptr, false);
    if (json.is_discarded()) return 0;
    CZelVariant variant;
    std::string error;
    if (!JsonToVariant(json, variant, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    const nlohmann::ordered_json printed = VariantToJson(variant);
    CZelVariant again;
    if (!JsonToVariant(nlohmann::json::parse(printed.dump()), again, error)) std::abort();
    if (VariantToJson(again) != printed) std::abort();
    return 0;
}
