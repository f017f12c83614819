// Host element of the image registry: publishes the host's instance and
// looks up image files by name for modules.
#pragma once

#include "action/ActionElementImpl.h"

class ContainerXmlImageSystem : public ActionElementImpl<ContainerXmlImageSystem> {
public:
    static constexpr const char* kElementName = "ContainerXmlImageSystem";

    ContainerXmlImageSystem();

    LONG GetXmlImageSystem(CZelVariant* in, CZelVariant* out);
    // The input's text names an image; the output describes it (its file,
    // "name" and "count"; see FindImageFile.h).
    LONG FindImageFile(CZelVariant* in, CZelVariant* out);
};
