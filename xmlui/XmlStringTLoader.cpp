/*
 * Feeds STRINGTABLE elements into the string-table registry, warning about and skipping entries
 * that lack "id" or "value".
 */
#include "xmlui/XmlStringTLoader.h"

#include "xmlui/XmlAttribute.h"
#include "xmlui/XmlStringTSystem.h"

LONG XmlStringTLoader::LoadElement(const XmlElement& element) {
    if (!XmlIsElement(element.element, "STRINGTABLE")) return Reject("not a STRINGTABLE element");
    const char* id = XmlAttribute(element.element, "id");
    const char* value = XmlAttribute(element.element, "value");
    // Consumed either way; an entry without both attributes is passed over.
    if (id == nullptr) {
        Warn(element, "skipped: STRINGTABLE without the attribute \"id\"");
    } else if (value == nullptr) {
        Warn(element, "skipped: STRINGTABLE without the attribute \"value\"");
    } else {
        XmlStringTSystem::GetInstance()->SetString(id, value);
    }
    // Once the element is known to be a STRINGTABLE, the result is 1 whether the entry was stored
    // or skipped. Only a foreign element is rejected.
    return 1;
}
