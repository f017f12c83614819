/*
 * Keeps sound descriptions in a map keyed by exact name. Lookups return the shared pointer, or an
 * empty one when the name is unknown.
 */
#include "xmlui/XmlSoundSystem.h"

#include "xmlui/XmlScriptSystem.h"

LONG XmlSoundSystem::AddSound(const SoundPtr& info) {
    if (!info || info->m_name.IsEmpty()) return 0;
    m_sounds.insert_or_assign(info->m_name.str(), info);
    return 1;
}

XmlSoundSystem::SoundPtr XmlSoundSystem::GetSoundInfo(const char* name) const {
    SoundPtr info;
    if (name == nullptr) return info;
    auto found = m_sounds.find(name);
    if (found != m_sounds.end()) info = found->second;
    return info;
}

CString XmlSoundSystem::GetSoundPath(const char* name) const {
    SoundPtr info = GetSoundInfo(name);
    // An unregistered name comes back unchanged, so callers may pass a plain path.
    if (!info) return CString(name);
    // m_specificPath goes to ResolvePath along with the file, which decides how the file is
    // located.
    return XmlScriptSystem::GetInstance()->ResolvePath(info->m_file, info->m_specificPath);
}
