// Checks applied to resource text before it reaches the XML parser, and the
// padded copy the parser reads from. The parser recurses once per nesting
// level and may read a few bytes beyond a character that the text cuts off,
// so text is parsed only from a buffer that ends in zero bytes and only when
// its nesting stays within a limit.
//
// The nesting is measured by a scan that reads the markup the way the parser
// does (which '<' opens an element, where quoted values and declarations
// end), so that no construct can hide elements from the scan that the parser
// would then descend into. Text where the two could disagree is refused: a
// "version", "encoding" or "standalone" attribute of the declaration (or of
// another "<?xml..." instruction, which the parser reads alike) that is not
// a plain name="value" pair, and, in a document the parser reads as UTF-8, a
// multi-byte lead byte whose sequence would swallow a '<' or a quote.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class XmlTextGuard {
public:
    static constexpr int kMaxDepth = 256;
    static constexpr size_t kPadding = 8;

    // True when the text may be parsed; else false with the reason. Bytes
    // after the first zero byte must all be zero (cipher padding), and
    // elements may nest at most kMaxDepth deep.
    static bool Check(const char* text, size_t length, std::string& reason);
    // A copy of the text followed by kPadding zero bytes.
    static std::vector<char> PaddedCopy(const char* text, size_t length);
};
