#include "xmlui/XmlImageSystem.h"

#include "xmlui/XmlScriptSystem.h"

XmlImageSystem::XmlImageSystem() : m_images(10) { m_images.InitHashTable(100); }

LONG XmlImageSystem::AddImage(const ImagePtr& info) {
    if (!info || info->m_name.IsEmpty()) return 0;
    m_images.SetAt(info->m_name, info);
    return 1;
}

XmlImageSystem::ImagePtr XmlImageSystem::GetImageInfo(const char* name) const {
    ImagePtr info;
    if (name != nullptr) m_images.Lookup(name, info);
    return info;
}

CString XmlImageSystem::GetImagePath(const char* name) const {
    ImagePtr info = GetImageInfo(name);
    if (!info) return CString(name);
    return XmlScriptSystem::GetInstance()->ResolvePath(info->m_file, info->m_specificPath);
}
