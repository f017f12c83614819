// `xmlres check`: loads a resource set into this process's framework
// instances as the host does and reports the outcome.
#pragma once

#include <iosfwd>
#include <string>

class XmlResCheck {
public:
    // Prints counts of what loaded, a warning for each element the load
    // passed over and, when the load stopped or read a damaged file, each
    // failure (file:line: <element>: reason). True when the set loaded and
    // no file was damaged; passed-over elements do not make it false.
    static bool Run(const std::string& root, const std::string& specific, const std::string& main,
                    std::ostream& out, std::ostream& err);
};
