// Evaluates attribute text the way the framework reads it, by kind
// ("style", "color", "rect" ...), for the xmlres tool.
#pragma once

#include <string>
#include <vector>

class XmlResEval {
public:
    // The kinds known, in the order help lists them.
    static const std::vector<std::string>& Kinds();
    // The value of `text` read as `kind`, as text ("0x50000000 (1342177280)");
    // false when the kind is unknown.
    static bool Evaluate(const std::string& kind, const std::string& text, std::string& result);
};
