// Base of the loaders that turn the elements of one resource file (or one
// nested section of it) into entries of the framework's single instances.
#pragma once

#include <string>

#include "platform/WinTypes.h"

class TiXmlElement;

struct XmlElement {
    TiXmlElement* element = nullptr;
    int depth = 0;  // the root's children are one deeper than the root
};

class XmlLoader {
public:
    virtual ~XmlLoader() = default;

    // Walks the element's subtree in document order, offering each element
    // to LoadElement; the first element nobody consumes stops the walk and
    // makes the result 0. An element named like a root kind is handed, with
    // its subtree, to a loader of that kind.
    LONG Load(const XmlElement& element);

    // Non-zero when the loader consumed the element.
    virtual LONG LoadElement(const XmlElement& element) = 0;

protected:
    // Returns 0 and remembers why, for diagnostics.
    LONG Reject(const char* reason);
    // Tells diagnostics that the element is consumed without effect.
    static void Warn(const XmlElement& element, const std::string& reason);

private:
    LONG Visit(const XmlElement& element);
    void ReportFailure(const XmlElement& element) const;
    static void ReportSkippedSiblings(const TiXmlElement* section);

    std::string m_rejectReason;
};
