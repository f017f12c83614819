#include "xmlui/XmlStringTLoader.h"

#include "xmlui/XmlAttribute.h"
#include "xmlui/XmlStringTSystem.h"

LONG XmlStringTLoader::LoadElement(const XmlElement& element) {
    if (!XmlIsElement(element.element, "STRINGTABLE")) return Reject("not a STRINGTABLE element");
    const char* id = XmlAttribute(element.element, "id");
    const char* value = XmlAttribute(element.element, "value");
    if (id != nullptr && value != nullptr) XmlStringTSystem::GetInstance()->SetString(id, value);
    return 1;
}
