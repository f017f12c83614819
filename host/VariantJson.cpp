/*
 * Converts CZelVariant trees to and from their JSON form. Output walks the tree recursively: it
 * names each type, adds the value for non-empty types and sorts children by name. Input checks
 * each node's keys and takes the type from "type" or infers it from "value". It then stores the
 * value through SetValue and rebuilds the children recursively under a depth limit. Errors carry a
 * path-like place starting at "$", e.g. "$.children.a.value".
 */
#include "host/VariantJson.h"

#include <limits>
#include <map>

#include "platform/CodePage.h"

using nlohmann::json;

namespace {

// Null for any type outside the seven handled. VariantToJson then writes "vt" and the type's
// number, which TypeFromName never matches.
const char* TypeName(VARTYPE vt) {
    switch (vt) {
        case VT_EMPTY: return "empty";
        case VT_I4: return "i4";
        case VT_UI4: return "ui4";
        case VT_I8: return "i8";
        case VT_UI8: return "ui8";
        case VT_BSTR: return "bstr";
        case VT_ERROR: return "error";
        default: return nullptr;
    }
}

bool TypeFromName(const std::string& name, VARTYPE& vt) {
    // Each candidate is tried against TypeName, so the names for input and output come from one
    // table.
    for (VARTYPE candidate : {VT_EMPTY, VT_I4, VT_UI4, VT_I8, VT_UI8, VT_BSTR, VT_ERROR}) {
        if (name == TypeName(candidate)) {
            vt = candidate;
            return true;
        }
    }
    return false;
}

json ValueToJson(const VARIANT& v) {
    switch (v.vt) {
        case VT_I4: return v.lVal;
        case VT_UI4: return static_cast<std::uint64_t>(v.ulPtrVal);
        case VT_I8: return v.llVal;
        case VT_UI8: return v.ullVal;
        case VT_ERROR: return v.scode;
        // The BSTR's length decides how much is read, and a null BSTR gives empty text.
        case VT_BSTR: return Utf16ToUtf8(std::u16string(v.bstrVal ? v.bstrVal : u"", SysStringLen(v.bstrVal)));
        // Unsupported types give JSON null.
        default: return nullptr;
    }
}

// Picks the narrowest signed type that holds an integer. For example, 7 and -5 give i4, a value
// beyond LONG's range gives i8, and an unsigned value above LONGLONG's maximum gives ui8. ui4 and
// error are never inferred, and floats, booleans, arrays and objects fail.
bool InferType(const json& value, VARTYPE& vt) {
    if (value.is_null()) {
        vt = VT_EMPTY;
    } else if (value.is_string()) {
        vt = VT_BSTR;
    } else if (value.is_number_unsigned()) {
        auto n = value.get<std::uint64_t>();
        vt = n <= static_cast<std::uint64_t>(std::numeric_limits<LONG>::max()) ? VT_I4
             : n <= static_cast<std::uint64_t>(std::numeric_limits<LONGLONG>::max()) ? VT_I8
                                                                                      : VT_UI8;
    } else if (value.is_number_integer()) {
        auto n = value.get<std::int64_t>();
        vt = n >= std::numeric_limits<LONG>::min() && n <= std::numeric_limits<LONG>::max() ? VT_I4 : VT_I8;
    } else {
        return false;
    }
    return true;
}

// Range-checks a JSON integer against T, and floats fail. Unsigned JSON values are checked only
// against T's maximum, signed ones against both ends; e.g. -1 fails for ULONGLONG because it is
// below the minimum 0.
template <class T>
bool ReadInteger(const json& value, T& out) {
    if (!value.is_number_integer()) return false;
    if (value.is_number_unsigned()) {
        auto n = value.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
        out = static_cast<T>(n);
        return true;
    }
    auto n = value.get<std::int64_t>();
    if (n < static_cast<std::int64_t>(std::numeric_limits<T>::min())) return false;
    // n is positive here, so comparing both as unsigned avoids mixing signs with T's maximum.
    if (n > 0 && static_cast<std::uint64_t>(n) > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
        return false;
    out = static_cast<T>(n);
    return true;
}

// The variant is cleared first, so a failed set leaves it cleared rather than holding its old
// value; `where` prefixes each message.
bool SetValue(VARTYPE vt, const json* value, CZelVariant& variant, const std::string& where, std::string& error) {
    VARIANT& v = variant.Value();
    VariantClear(&v);
    if (vt == VT_EMPTY) {
        // An empty variant accepts either no value or an explicit null.
        if (value != nullptr && !value->is_null()) {
            error = where + ".value: an empty variant has no value";
            return false;
        }
        return true;
    }
    if (value == nullptr) {
        error = where + ": type \"" + TypeName(vt) + "\" needs a \"value\"";
        return false;
    }
    bool ok = true;
    switch (vt) {
        case VT_BSTR:
            ok = value->is_string();
            // JSON text is UTF-8 and is converted to the ANSI code page before it is stored.
            if (ok) variant.SetString(Utf8ToAnsi(value->get<std::string>()).c_str());
            break;
        case VT_I4: {
            LONG n = 0;
            ok = ReadInteger(*value, n);
            if (ok) variant.SetNumber(n);
            break;
        }
        case VT_UI4: {
            ULONG_PTR n = 0;
            ok = ReadInteger(*value, n);
            if (ok) variant.SetPtr(n);
            break;
        }
        case VT_I8: {
            LONGLONG n = 0;
            ok = ReadInteger(*value, n);
            if (ok) variant.SetInt64(n);
            break;
        }
        case VT_UI8: {
            ULONGLONG n = 0;
            ok = ReadInteger(*value, n);
            if (ok) variant.SetUInt64(n);
            break;
        }
        case VT_ERROR: {
            LONG n = 0;
            ok = ReadInteger(*value, n);
            if (ok) {
                // An error code is written straight into the VARIANT, with no setter.
                v.vt = VT_ERROR;
                v.scode = n;
            }
            break;
        }
        default:
            ok = false;
    }
    if (!ok) error = where + ".value: not a valid " + TypeName(vt) + " value: " + value->dump();
    return ok;
}

// Variant trees from the command line never need to be deep; the limit keeps
// a hostile input from exhausting the stack or memory.
constexpr int kMaxDepth = 256;

// The checks run in order: depth, object shape, allowed keys, type, value, then children. The
// first failure stops the walk with its message.
bool FromJson(const json& node, CZelVariant& variant, const std::string& where, int depth, std::string& error) {
    if (depth > kMaxDepth) {
        error = where + ": nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return false;
    }
    if (!node.is_object()) {
        error = where + ": a variant must be a JSON object, not " + node.dump();
        return false;
    }
    for (const auto& [key, unused] : node.items()) {
        if (key != "type" && key != "value" && key != "children") {
            error = where + ": unknown key \"" + key + "\" (expected type, value, children)";
            return false;
        }
    }
    const json* value = node.contains("value") ? &node.at("value") : nullptr;
    // With neither a type nor a value, the type stays empty.
    VARTYPE vt = VT_EMPTY;
    if (node.contains("type")) {
        const json& type = node.at("type");
        if (!type.is_string() || !TypeFromName(type.get<std::string>(), vt)) {
            error = where + ".type: unknown type " + type.dump() +
                    " (expected empty, i4, ui4, i8, ui8, bstr or error)";
            return false;
        }
    } else if (value != nullptr && !InferType(*value, vt)) {
        error = where + ".value: cannot tell the type of " + value->dump() + "; give a \"type\"";
        return false;
    }
    if (!SetValue(vt, value, variant, where, error)) return false;
    // Existing children are removed even when the node has no "children", so the result mirrors
    // the JSON.
    variant.RemoveAllChildren();
    if (!node.contains("children")) return true;
    const json& children = node.at("children");
    if (!children.is_object()) {
        error = where + ".children: must be an object of named variants";
        return false;
    }
    for (const auto& [name, child] : children.items()) {
        // Child names are stored in ANSI, but the error path shows them as given.
        std::string ansi = Utf8ToAnsi(name);
        // Each level adds one to depth, so nesting past kMaxDepth fails.
        if (!FromJson(child, *variant.Child(ansi.c_str()), where + ".children." + name, depth + 1, error))
            return false;
    }
    return true;
}

}  // namespace

nlohmann::ordered_json VariantToJson(CZelVariant& variant) {
    nlohmann::ordered_json result = nlohmann::ordered_json::object();
    const char* type = TypeName(variant.GetType());
    result["type"] = type ? type : "vt" + std::to_string(variant.GetType());
    if (variant.GetType() != VT_EMPTY) result["value"] = ValueToJson(variant.Value());
    // A std::map orders the output by UTF-8 name, whatever order the variant's child map yields.
    std::map<std::string, nlohmann::ordered_json> children;
    POSITION pos = variant.GetChildren().GetStartPosition();
    while (pos != nullptr) {
        CString key;
        CZelVariant* child = nullptr;
        variant.GetChildren().GetNextAssoc(pos, key, child);
        children[AnsiToUtf8(key.str())] = VariantToJson(*child);
    }
    // With no children the key is left out entirely.
    if (children.empty()) return result;
    nlohmann::ordered_json& out = result["children"] = nlohmann::ordered_json::object();
    for (auto& [name, child] : children) out[name] = std::move(child);
    return result;
}

bool JsonToVariant(const json& json, CZelVariant& variant, std::string& error) {
    // Depth starts at 0 and the place at "$".
    return FromJson(json, variant, "$", 0, error);
}
