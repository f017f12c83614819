// The host's message boxes as the reference host shows them: recorded in the
// active lobby's client state (LobbyClientState) and answered without a
// window: OK for an OK box, the scripted answer for a yes/no box.
#pragma once

#include "action/CZelVariant.h"

// Reads "type", "message", "caption" and "parent" of `in`; the answer, or 0
// without an active lobby.
LONG ShowRecordedMessageBox(CZelVariant* in, bool buy);
