/*
 * Walks a parsed XML subtree in document order and offers each element to the subclass's
 * LoadElement. When the subclass refuses an element, a loader chosen by that element's name takes
 * it with its subtree, and the section ends the current level. When no loader fits, the walk
 * fails, and the stored Reject reason goes to the script system's failure report. Siblings that
 * follow a nested section are reported as warnings and never visited.
 */
#include "xmlui/XmlLoader.h"

#include <memory>
#include <tinyxml.h>

#include "xmlui/XmlLoaderFactory.h"
#include "xmlui/XmlScriptSystem.h"

LONG XmlLoader::Load(const XmlElement& element) {
    TiXmlElement* first = element.element->FirstChildElement();
    // An element with no child elements loads successfully.
    if (first == nullptr) return 1;
    return Visit(XmlElement{first, element.depth + 1});
}

LONG XmlLoader::Reject(const char* reason) {
    m_rejectReason = reason;
    return 0;
}

// Visits siblings iteratively (children recursively): long flat files cost
// no stack, and nesting depth is bounded before parsing.
LONG XmlLoader::Visit(const XmlElement& start) {
    for (TiXmlElement* e = start.element; e != nullptr; e = e->NextSiblingElement()) {
        XmlElement current{e, start.depth};
        // Cleared for each element, so a reason left by an earlier element is never reported for
        // this one.
        m_rejectReason.clear();
        if (LoadElement(current) == 0) {
            // The nested loader is owned here and deleted when this level returns.
            std::unique_ptr<XmlLoader> nested(XmlLoaderFactory::GetInstance()->CreateLoader(e));
            if (!nested) {
                ReportFailure(current);
                return 0;
            }
            // The section ends this level.
            LONG result = nested->Load(current);
            // Skipped siblings are reported only when the nested section loaded.
            if (result != 0) ReportSkippedSiblings(e);
            return result;
        }
        TiXmlElement* child = e->FirstChildElement();
        // A consumed element's children are visited, one level deeper, before its next sibling. A
        // failure anywhere below ends the whole walk with 0.
        if (child != nullptr && Visit(XmlElement{child, start.depth + 1}) == 0) return 0;
    }
    return 1;
}

void XmlLoader::Warn(const XmlElement& element, const std::string& reason) {
    XmlScriptSystem::GetInstance()->ReportWarning(element.element->Row(), element.element->Value(), reason);
}

// The elements behind a nested section under the same parent are never read.
void XmlLoader::ReportSkippedSiblings(const TiXmlElement* section) {
    for (const TiXmlElement* e = section->NextSiblingElement(); e != nullptr; e = e->NextSiblingElement()) {
        std::string reason = std::string("not read: it follows the nested <") + section->Value() +
                             "> section (line " + std::to_string(section->Row()) + ") under the same parent";
        XmlScriptSystem::GetInstance()->ReportWarning(e->Row(), e->Value(), reason);
    }
}

void XmlLoader::ReportFailure(const XmlElement& element) const {
    // This default covers a LoadElement that returned 0 without calling Reject.
    std::string reason = m_rejectReason.empty() ? "no loader of this file accepts this element" : m_rejectReason;
    XmlScriptSystem::GetInstance()->ReportFailure(element.element->Row(), element.element->Value(), reason);
}
