/*
 * Reads an image-information file one element at a time. Each IMAGE builds a description,
 * registers it with the image system and becomes current. Each later RECT or REGION adds to that
 * image's frames or regions, so element order matters.
 */
#include "xmlui/XmlImageLoader.h"

#include "xmlui/XmlAttribute.h"
#include "xmlui/XmlImageSystem.h"
#include "xmlui/XmlType.h"

LONG XmlImageLoader::LoadElement(const XmlElement& element) {
    if (XmlIsElement(element.element, "IMAGE")) return LoadImage(element);
    if (XmlIsElement(element.element, "RECT")) return LoadRectangle(element, &XmlImageInfo::m_frames);
    if (XmlIsElement(element.element, "REGION")) return LoadRectangle(element, &XmlImageInfo::m_regions);
    return Reject("not an IMAGE, RECT or REGION element");
}

LONG XmlImageLoader::LoadImage(const XmlElement& element) {
    const TiXmlElement* e = element.element;
    const char* name = XmlAttribute(e, "name");
    // A missing or empty name rejects the element, and nothing is registered.
    if (name == nullptr || *name == '\0') return Reject("IMAGE without the required attribute \"name\"");
    CZelPtr<XmlImageInfo> info(new (std::nothrow) XmlImageInfo);
    if (!info) return Reject("out of memory");
    XmlType* type = XmlType::GetInstance();
    const char* file = XmlAttribute(e, "file");
    info->m_name = name;
    // Without a "file" attribute, the image name is also the file name.
    info->m_file = file ? file : name;
    info->m_delay = type->ToNumber(XmlAttribute(e, "delay"));
    info->m_count = type->ToNumber(XmlAttribute(e, "count"));
    info->m_maskColor = type->ToColor(XmlAttribute(e, "maskcolor"));
    // Only the low byte is kept: 300 becomes 44.
    info->m_alphaValue = static_cast<BYTE>(type->ToNumber(XmlAttribute(e, "alphavalue")) & 0xFF);
    info->m_drawType = type->GetBkMode(XmlAttribute(e, "drawtype"));
    info->m_specificPath = type->ToBool(XmlAttribute(e, "specificpath"));
    XmlImageSystem::GetInstance()->AddImage(info);
    // Later RECT and REGION elements go to this image until the next IMAGE.
    m_current = info;
    return 1;
}

// The member pointer chooses which of the current image's lists grows, so frames and regions share
// one path.
LONG XmlImageLoader::LoadRectangle(const XmlElement& element, std::vector<RECT> XmlImageInfo::*list) {
    if (!m_current) return Reject("a rectangle before any IMAGE");
    const TiXmlElement* e = element.element;
    RECT rect = XmlType::GetInstance()->ToRect(XmlAttribute(e, "x"), XmlAttribute(e, "y"), XmlAttribute(e, "cx"),
                                               XmlAttribute(e, "cy"));
    ((*m_current).*list).push_back(rect);
    return 1;
}
