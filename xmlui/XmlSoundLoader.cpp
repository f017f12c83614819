/*
 * Builds one XmlSoundInfo from a SOUND element and registers it with the sound system. "name" is
 * required; every other attribute has a fallback.
 */
#include "xmlui/XmlSoundLoader.h"

#include "action/CZelPtr.h"
#include "xmlui/XmlAttribute.h"
#include "xmlui/XmlConfigSystem.h"
#include "xmlui/XmlSoundSystem.h"
#include "xmlui/XmlType.h"

LONG XmlSoundLoader::LoadElement(const XmlElement& element) {
    const TiXmlElement* e = element.element;
    if (!XmlIsElement(e, "SOUND")) return Reject("not a SOUND element");
    const char* name = XmlAttribute(e, "name");
    if (name == nullptr || *name == '\0') return Reject("SOUND without the required attribute \"name\"");
    CZelPtr<XmlSoundInfo> info(new (std::nothrow) XmlSoundInfo);
    // A failed allocation rejects the element instead of throwing.
    if (!info) return Reject("out of memory");
    XmlType* type = XmlType::GetInstance();
    const char* file = XmlAttribute(e, "file");
    const char* volume = XmlAttribute(e, "volume");
    CString defaultVolume = XmlConfigSystem::GetInstance()->GetConfigInfo("VOLUME.value");
    info->m_name = name;
    // Without "file", the name also serves as the file, which GetSoundPath later resolves.
    info->m_file = file ? file : name;
    // A missing "volume" falls back to the configured "VOLUME.value" text.
    info->m_volume = type->ToNumber(volume ? volume : defaultVolume.GetString());
    // A missing "delaytime" or "specificpath" reads as 0, since ToNumber and ToBool map null to 0.
    info->m_delayTime = type->ToNumber(XmlAttribute(e, "delaytime"));
    info->m_effect = XmlSoundInfo::ParseEffect(XmlAttribute(e, "effect"));
    info->m_specificPath = type->ToBool(XmlAttribute(e, "specificpath"));
    // A later SOUND with the same name replaces this one in the registry.
    XmlSoundSystem::GetInstance()->AddSound(info);
    return 1;
}
