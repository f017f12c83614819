// Registry of image descriptions by name.
#pragma once

#include "action/CZelPtr.h"
#include "action/CZelSingletonEx.h"
#include "platform/CMap.h"
#include "xmlui/XmlImageInfo.h"

class XmlImageSystem : public CZelSingletonEx<XmlImageSystem> {
public:
    using ImagePtr = CZelPtr<XmlImageInfo>;

    XmlImageSystem();

    // Registers (replacing an image of the same name); 0 without info or name.
    LONG AddImage(const ImagePtr& info);
    ImagePtr GetImageInfo(const char* name) const;
    // The file path of a named image; an unknown name is taken as a path.
    CString GetImagePath(const char* name) const;
    INT_PTR GetCount() const { return m_images.GetCount(); }

private:
    CMap<CString, LPCSTR, ImagePtr, const ImagePtr&> m_images;
};
