/*
 * Forwards the skin's message box request to ShowRecordedMessageBox, passing false as its second
 * argument.
 */
#include "host/lobby/ContainerMessageBox.h"

#include "host/lobby/MessageBoxRecord.h"

ContainerMessageBox::ContainerMessageBox() { RegisterMethod("Create", &ContainerMessageBox::Create); }

LONG ContainerMessageBox::Create(CZelVariant* in, CZelVariant*) { return ShowRecordedMessageBox(in, false); }
