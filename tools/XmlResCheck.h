// `xmlres check`: loads a resource set into this process's framework
// instances as the host does and reports the outcome.
#pragma once

#include <iosfwd>
#include <string>

class XmlResCheck {
public:
    // Prints counts of what loaded and, when the load stopped, each failure
    // (file:line: <element>: reason). True on a full load.
    static bool Run(const std::string& root, const std::string& specific, const std::string& main,
                    std::ostream& out, std::ostream& err);
};
