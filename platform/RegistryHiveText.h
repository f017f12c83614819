// The registry hive of the current user and its text in the hive file.
//
// The file is one JSON object: for every key its path, and in it for every
// value its name and an object with the value's "type" (REG_SZ,
// REG_EXPAND_SZ or REG_DWORD) and its "data". Texts are 8-bit text in any
// code page while the file is UTF-8, so paths, names and data are written
// with every byte outside printable ASCII, and '%' itself, as %XX.
//
// Reading keeps every well-formed key and value of a damaged file: an
// entry that is not one is left out, and a file cut short keeps what came
// before the cut. The reader says whether anything was left out, so that
// the file can be set aside before it is written over.
#pragma once

#include <map>
#include <string>

#include "platform/WinTypes.h"

struct RegistryValue {
    std::string name;
    DWORD type = 0;
    std::string data;  // a REG_DWORD value: its four bytes, least significant first
};

struct RegistryKey {
    std::string path;                             // as first spelt
    std::map<std::string, RegistryValue> values;  // by folded name
};

// Keys by folded path. The root ("") always exists and is stored only when
// it holds values.
using RegistryHive = std::map<std::string, RegistryKey>;

// `text` with ASCII capitals made small: paths and names compare this way.
std::string FoldRegistryName(const std::string& text);

// Adds every well-formed key and value of `text` to `hive`; true when the
// text is a whole hive with nothing left out.
bool ReadRegistryHive(const std::string& text, RegistryHive& hive);

// The text of the hive file.
std::string RegistryHiveText(const RegistryHive& hive);
