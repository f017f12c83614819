#include "xmlui/XmlSoundSystem.h"

#include "xmlui/XmlScriptSystem.h"

XmlSoundSystem::XmlSoundSystem() : m_sounds(10) { m_sounds.InitHashTable(100); }

LONG XmlSoundSystem::AddSound(const SoundPtr& info) {
    if (!info || info->m_name.IsEmpty()) return 0;
    m_sounds.SetAt(info->m_name, info);
    return 1;
}

XmlSoundSystem::SoundPtr XmlSoundSystem::GetSoundInfo(const char* name) const {
    SoundPtr info;
    if (name != nullptr) m_sounds.Lookup(name, info);
    return info;
}

CString XmlSoundSystem::GetSoundPath(const char* name) const {
    SoundPtr info = GetSoundInfo(name);
    if (!info) return CString(name);
    return XmlScriptSystem::GetInstance()->ResolvePath(info->m_file, info->m_specificPath);
}
