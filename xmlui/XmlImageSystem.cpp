/*
 * Keeps image descriptions in an unordered_map keyed by their exact, case-sensitive name. File
 * paths are resolved through the script system.
 */
#include "xmlui/XmlImageSystem.h"

#include "xmlui/XmlScriptSystem.h"

LONG XmlImageSystem::AddImage(const ImagePtr& info) {
    if (!info || info->m_name.IsEmpty()) return 0;
    // insert_or_assign makes a later image of the same name replace the earlier one.
    m_images.insert_or_assign(info->m_name.str(), info);
    return 1;
}

XmlImageSystem::ImagePtr XmlImageSystem::GetImageInfo(const char* name) const {
    ImagePtr info;
    if (name == nullptr) return info;
    auto found = m_images.find(name);
    if (found != m_images.end()) info = found->second;
    return info;
}

CString XmlImageSystem::GetImagePath(const char* name) const {
    ImagePtr info = GetImageInfo(name);
    if (!info) return CString(name);
    return XmlScriptSystem::GetInstance()->ResolvePath(info->m_file, info->m_specificPath);
}
