/*
 * Dispatches each top-level element of a configuration file. CONFIG copies all its attributes into
 * XmlConfigSystem under the entry's name, and FILE hands another script file to XmlScriptSystem.
 * Any other element is rejected.
 */
#include "xmlui/XmlConfigLoader.h"

#include "xmlui/XmlAttribute.h"
#include "xmlui/XmlConfigSystem.h"
#include "xmlui/XmlScriptSystem.h"
#include "xmlui/XmlType.h"

LONG XmlConfigLoader::LoadElement(const XmlElement& element) {
    if (XmlIsElement(element.element, "CONFIG")) return LoadConfig(element);
    if (XmlIsElement(element.element, "FILE")) return LoadFile(element);
    return Reject("not a CONFIG or FILE element");
}

// Every attribute, "name" included, becomes the entry "NAME.attribute".
LONG XmlConfigLoader::LoadConfig(const XmlElement& element) {
    const char* name = XmlAttribute(element.element, "name");
    if (name == nullptr) {
        // Consumed, but there is no key to store its attributes under.
        Warn(element, "skipped: CONFIG without the attribute \"name\"");
        return 1;
    }
    XmlConfigSystem* config = XmlConfigSystem::GetInstance();
    for (const TiXmlAttribute* a = element.element->FirstAttribute(); a != nullptr; a = a->Next()) {
        CString key;
        // Example: a CONFIG element with name "DEFFONTNAME" and value "X" stores
        // "DEFFONTNAME.name" and "DEFFONTNAME.value"; SetConfigInfo lower-cases the keys, and
        // ReadFont later looks up the second.
        key.Format("%s.%s", name, a->Name());
        config->SetConfigInfo(key, a->Value());
    }
    return 1;
}

LONG XmlConfigLoader::LoadFile(const XmlElement& element) {
    const char* file = XmlAttribute(element.element, "file");
    if (file == nullptr) return Reject("FILE without the required attribute \"file\"");
    XmlType* type = XmlType::GetInstance();
    LONG specific = type->ToBool(XmlAttribute(element.element, "specificpath"));
    LONG encrypted = type->ToBool(XmlAttribute(element.element, "encrypt"));
    // Only an exact 1 from ToBool sets the specific-path flag; the encrypt result is passed on
    // unchanged.
    if (XmlScriptSystem::GetInstance()->Load(file, specific == 1 ? 1 : 0, encrypted) != 0) return 1;
    return Reject("the included file did not load");
}
