// Whole-file input and output for the xmlres conversions. Input is read once,
// so that pipes and devices work as IN. Output never puts at risk a path the
// tool does not own: a regular file is replaced by renaming a finished
// temporary file over it, anything else (a device, a pipe, standard output)
// is written in place, and a failed write removes only the temporary file.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class XmlResFileIo {
public:
    // Inputs beyond this size are refused rather than read without end.
    static constexpr size_t kMaxInput = size_t{256} << 20;

    // All bytes of `path`; false with a one-line message naming the path.
    static bool Read(const std::string& path, std::vector<char>& bytes, std::string& error);
    // Writes `bytes` to `path`; false with a one-line message naming the path.
    static bool Write(const std::string& path, const std::vector<char>& bytes, std::string& error);
};
