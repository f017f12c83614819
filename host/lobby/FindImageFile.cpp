/*
 * Answers an image lookup. It copies the requested name, asks the XmlImageSystem singleton for the
 * image's path and info, and writes the path as the output's value, with the name and frame count
 * as children.
 */
#include "host/lobby/FindImageFile.h"

#include "xmlui/XmlImageSystem.h"

LONG FindImageFile(CZelVariant* in, CZelVariant* out) {
    if (in == nullptr || out == nullptr) return E_FAIL;
    CString name(in->GetString());  // a copy: `out` may be `in`
    if (name.IsEmpty()) return E_FAIL;
    XmlImageSystem* images = XmlImageSystem::GetInstance();
    if (images == nullptr) return E_FAIL;
    XmlImageSystem::ImagePtr info = images->GetImageInfo(name);
    out->SetString(images->GetImagePath(name));
    out->Child("name")->SetString(name);
    // A missing image info still yields a path from GetImagePath; only the count falls back to 0.
    out->Child("count")->SetNumber(info ? info->m_count : 0);
    return 0;
}
