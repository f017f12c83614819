/*
 * Create hands its input to the shared recorded message box, with the second argument set to true.
 */
#include "host/lobby/ContainerBuyMessageBox.h"

#include "host/lobby/MessageBoxRecord.h"

ContainerBuyMessageBox::ContainerBuyMessageBox() { RegisterMethod("Create", &ContainerBuyMessageBox::Create); }

LONG ContainerBuyMessageBox::Create(CZelVariant* in, CZelVariant*) { return ShowRecordedMessageBox(in, true); }
