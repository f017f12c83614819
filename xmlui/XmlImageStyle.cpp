/*
 * Turns an image's registered description into a CZelImageStyle, then lets a descriptor's
 * background settings override its draw type and alpha. FromBackground calls FromName, FromName
 * looks the image up in XmlImageSystem, and FromInfo copies the description's fields. FromInfo and
 * a "bkmode" override both end in Complete, so the implied draw type and mask colour are worked
 * out again after every change of draw type.
 */
#include "xmlui/XmlImageStyle.h"

#include "xmlui/XmlImageSystem.h"

void XmlImageStyle::Complete(CZelImageStyle* style) {
    // A draw type of 0 means none was given. The choice reads maskColor, so the mask must already
    // be set when Complete runs.
    if (style->drawType == 0)
        style->drawType =
            style->maskColor != CZelImageStyle::kNoMask ? CZelImageStyle::kTransparent : CZelImageStyle::kOpaque;
    // This also applies to a draw type that was given. For example, drawType kTransparent with
    // maskColor kNoMask leaves with maskColor set to kKeyColor.
    if ((style->drawType & CZelImageStyle::kTransparent) && style->maskColor == CZelImageStyle::kNoMask)
        style->maskColor = kKeyColor;
}

CZelImageStyle XmlImageStyle::FromInfo(const XmlImageInfo* info) {
    CZelImageStyle style;
    if (info == nullptr) return style;
    style.drawType = info->m_drawType;
    style.maskColor = info->m_maskColor;
    // 0 is what an image without "alphavalue" has: drawn by its pixels' own
    // alpha alone rather than not at all.
    style.alpha = info->m_alphaValue != 0 ? info->m_alphaValue : 255;
    // Zero and negative counts and delays become 0. This keeps the unsigned cast from turning -1
    // into 4294967295.
    style.count = info->m_count > 0 ? static_cast<UINT>(info->m_count) : 0;
    style.delay = info->m_delay > 0 ? static_cast<UINT>(info->m_delay) : 0;
    style.frames = info->m_frames;
    style.regions = info->m_regions;
    Complete(&style);
    return style;
}

CZelImageStyle XmlImageStyle::FromName(const char* name) {
    XmlImageSystem* images = XmlImageSystem::GetInstance();
    // Without the registry or a name, the default-constructed style is returned as is and never
    // goes through Complete.
    if (images == nullptr || name == nullptr || *name == '\0') return CZelImageStyle();
    XmlImageSystem::ImagePtr info = images->GetImageInfo(name);
    // An unregistered name yields a null info, which FromInfo turns into the default style. The
    // ImagePtr holds the info while FromInfo reads it.
    return FromInfo(info.Get());
}

CZelImageStyle XmlImageStyle::FromBackground(const XmlDescriptorProperty& property) {
    return FromBackground(property, property.m_bgImage);
}

CZelImageStyle XmlImageStyle::FromBackground(const XmlDescriptorProperty& property, const char* name) {
    CZelImageStyle style = FromName(name);
    if (property.m_bkMode != 0) {
        style.drawType = property.m_bkMode;
        // The draw type is non-zero here, so only the TRANSPARENT-without-mask rule can change
        // anything.
        Complete(&style);
    }
    // Only the low byte is kept: 0x180 gives an alpha of 0x80.
    if (property.m_alphaBlend != 0) style.alpha = static_cast<BYTE>(property.m_alphaBlend & 0xFF);
    return style;
}
