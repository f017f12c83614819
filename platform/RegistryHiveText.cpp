#include "platform/RegistryHiveText.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>

#include "platform/WinReg.h"

namespace {

std::string Escape(const std::string& bytes) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7F && c != '%') {
            text += static_cast<char>(c);
        } else {
            text += '%';
            text += kHex[c >> 4];
            text += kHex[c & 15];
        }
    }
    return text;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A '%' not followed by two hexadecimal digits stands for itself.
std::string Unescape(const std::string& text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            bytes += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}

// Reads the hive file as the parser meets its parts, so that one damaged
// entry, or a cut, costs only itself: the root object holds keys (level 1),
// a key's object holds values (level 2), a value's object holds its fields
// (level 3). Anything else in a place of a key or a value is skipped whole
// and counted as damage; fields other than "type" and "data" are ignored.
class HiveReader {
public:
    explicit HiveReader(RegistryHive& hive) : m_hive(hive) {}

    // Whether the text was one whole hive with nothing left out.
    bool Whole() const { return m_whole && m_rootClosed; }

    bool null() { return Scalar(); }
    bool boolean(bool) { return Scalar(); }
    bool number_integer(std::int64_t) { return Scalar(); }
    bool number_unsigned(std::uint64_t number) {
        if (m_skip == 0 && m_level == 3 && m_field == Field::kType) {
            m_type = number;
            m_hasType = true;
            return true;
        }
        return Scalar();
    }
    bool number_float(double, const std::string&) { return Scalar(); }
    bool binary(nlohmann::json::binary_t&) { return Scalar(); }
    bool string(std::string& text) {
        if (m_skip == 0 && m_level == 3 && m_field == Field::kData) {
            m_data = text;
            m_hasData = true;
            return true;
        }
        return Scalar();
    }

    bool key(std::string& name) {
        if (m_skip > 0) return true;
        if (m_level == 1) m_keyPath = Unescape(name);
        if (m_level == 2) m_valueName = Unescape(name);
        if (m_level == 3) m_field = name == "type" ? Field::kType : name == "data" ? Field::kData : Field::kOther;
        return true;
    }

    bool start_object(std::size_t) {
        if (m_skip > 0 || m_level == 3) return Skip();
        ++m_level;
        if (m_level == 2) OpenKey();
        if (m_level == 3) m_hasType = m_hasData = m_badField = false;
        return true;
    }
    bool end_object() {
        if (m_skip > 0) {
            --m_skip;
            return true;
        }
        if (m_level == 3) CloseValue();
        if (m_level == 1) m_rootClosed = true;
        --m_level;
        return true;
    }
    bool start_array(std::size_t) { return Skip(); }
    bool end_array() {
        --m_skip;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        m_whole = false;
        return false;
    }

private:
    enum class Field { kType, kData, kOther };

    // A number, string or other single value in the place of this level.
    bool Scalar() {
        if (m_skip > 0) return true;
        if (m_level == 3) {
            // A "type" or "data" of the wrong kind spoils its value.
            if (m_field != Field::kOther) m_badField = true;
            return true;
        }
        m_whole = false;  // the root, a key or a value that is no object
        return m_level > 0;
    }

    // Passes over an array, or an object where none belongs.
    bool Skip() {
        if (m_skip == 0) {
            if (m_level < 3) m_whole = false;
            if (m_level == 3 && m_field != Field::kOther) m_badField = true;
            if (m_level == 0) return false;  // the root is not an object
        }
        ++m_skip;
        return true;
    }

    void OpenKey() {
        RegistryKey& key = m_hive[FoldRegistryName(m_keyPath)];
        if (key.path.empty()) key.path = m_keyPath;
    }

    void CloseValue() {
        const bool known = m_type == REG_SZ || m_type == REG_EXPAND_SZ || m_type == REG_DWORD;
        RegistryValue value{m_valueName, static_cast<DWORD>(m_type), Unescape(m_data)};
        const bool fits = m_type != REG_DWORD || value.data.size() == sizeof(DWORD);
        if (m_hasType && m_hasData && !m_badField && known && fits)
            m_hive[FoldRegistryName(m_keyPath)].values[FoldRegistryName(value.name)] = value;
        else
            m_whole = false;
    }

    RegistryHive& m_hive;
    int m_level = 0;  // objects open: 1 the root, 2 a key, 3 a value
    int m_skip = 0;   // containers open inside a skipped part
    bool m_whole = true;
    bool m_rootClosed = false;
    std::string m_keyPath;
    std::string m_valueName;
    Field m_field = Field::kOther;
    bool m_hasType = false;
    bool m_hasData = false;
    bool m_badField = false;
    std::uint64_t m_type = 0;
    std::string m_data;
};

}  // namespace

std::string FoldRegistryName(const std::string& text) {
    std::string folded = text;
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

bool ReadRegistryHive(const std::string& text, RegistryHive& hive) {
    HiveReader reader(hive);
    try {
        nlohmann::json::sax_parse(text, &reader);
    } catch (const std::exception&) {
        return false;  // what was read so far is kept
    }
    return reader.Whole();
}

std::string RegistryHiveText(const RegistryHive& hive) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [folded, key] : hive) {
        nlohmann::ordered_json values = nlohmann::ordered_json::object();
        for (const auto& [name, value] : key.values)
            values[Escape(value.name)] = {{"type", value.type}, {"data", Escape(value.data)}};
        json[Escape(key.path)] = values;
    }
    return json.dump(1) + "\n";
}
