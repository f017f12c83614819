// Loader of "IMAGE_INFO" files: "IMAGE" descriptions with their "RECT" and
// "REGION" rectangles.
#pragma once

#include "action/CZelPtr.h"
#include "xmlui/XmlImageInfo.h"
#include "xmlui/XmlLoader.h"

class XmlImageLoader : public XmlLoader {
public:
    LONG LoadElement(const XmlElement& element) override;

private:
    LONG LoadImage(const XmlElement& element);
    LONG LoadRectangle(const XmlElement& element, std::vector<RECT> XmlImageInfo::*list);

    CZelPtr<XmlImageInfo> m_current;  // the image most recently read
};
