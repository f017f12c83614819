// Descriptor of a dialog container (CTRL_TYPE_DIALOG): the common property
// elements only. Its own element may carry "resid" (dialog template) and
// "modal".
#pragma once

#include "xmlui/XmlDescriptor.h"

class XmlDialogContainer : public XmlDescriptor {
public:
    XmlDialogContainer() = default;
    XmlDescriptor* Clone(LONG shareParts) const override { return CloneAs(*this, shareParts); }
};
