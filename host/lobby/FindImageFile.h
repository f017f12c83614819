// The image lookup behind ContainerXmlImageSystem / "FindImageFile", kept
// apart so that the element which publishes the host's image system can
// offer it as a method:
//
//     LONG FindImageFile(CZelVariant* in, CZelVariant* out) { return ::FindImageFile(in, out); }
//
// The input's text names an image. The output's value becomes the file the
// host's image system holds for it (XmlImageSystem::GetImagePath: the name
// itself when the system has no such image), with children "name" (the
// name asked for) and "count" (the image's frames, 0 when unknown). In and
// out may be one variant. Result 0; E_FAIL without an output or a name.
#pragma once

#include "action/CZelVariant.h"

LONG FindImageFile(CZelVariant* in, CZelVariant* out);
