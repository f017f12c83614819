// Runs the xmlres tool in this process with captured output, and gives each
// test a scratch folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tools/XmlResProgram.h"

// The tool's return value and everything it wrote to its two streams.
struct XmlResRun {
    int exitCode;
    std::string out;
    std::string err;
};

// The tool runs in this process with string streams in place of the standard streams, and "xmlres"
// is supplied as argv[0]. argv holds c_str pointers into owned, so owned has to outlive the call.
inline XmlResRun RunXmlResWith(const std::vector<std::string>& args) {
    std::vector<std::string> owned{"xmlres"};
    owned.insert(owned.end(), args.begin(), args.end());
    std::vector<const char*> argv;
    for (const std::string& arg : owned) argv.push_back(arg.c_str());
    std::ostringstream out, err;
    int code = RunXmlRes(static_cast<int>(argv.size()), argv.data(), out, err);
    return {code, out.str(), err.str()};
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file in binary. A file that cannot be opened gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // An ASSERT here only leaves this helper; the calling test continues.
    ASSERT_TRUE(out.good()) << path;
}

class ScratchFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "xmlres-test-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so the pattern string is passed mutable and then
        // becomes the folder.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload keeps a failed cleanup from throwing out of TearDown.
        std::filesystem::remove_all(m_dir, ec);
    }
    std::filesystem::path Path(const std::string& name) const { return m_dir / name; }

    std::filesystem::path m_dir;
};
