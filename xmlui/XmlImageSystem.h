// Registry of image descriptions by name.
#pragma once

#include <string>
#include <unordered_map>

#include "action/CZelPtr.h"
#include "action/CZelSingletonEx.h"
#include "xmlui/XmlImageInfo.h"

class XmlImageSystem : public CZelSingletonEx<XmlImageSystem> {
public:
    using ImagePtr = CZelPtr<XmlImageInfo>;

    // Registers (replacing an image of the same name); 0 without info or name.
    LONG AddImage(const ImagePtr& info);
    ImagePtr GetImageInfo(const char* name) const;
    // The file path of a named image; an unknown name is taken as a path.
    CString GetImagePath(const char* name) const;
    INT_PTR GetCount() const { return static_cast<INT_PTR>(m_images.size()); }

private:
    std::unordered_map<std::string, ImagePtr> m_images;
};
