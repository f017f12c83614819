// Reading a host method's yes or no from its result.
//
// Some host methods answer a question in the call's result instead of an
// output variant (IsMastersChannel, IsPremiumHostChannel, HaveItemSaffron,
// GetForbiddenState, CheckRoomEntryMoney, ...). Every caller in this module
// reads such a result by one rule: any non-zero result is yes, whatever its
// value or sign, error codes included, with one exception: E_NOTIMPL, the
// runtime's own answer when no module offers the element or the element has
// no such method, is no. A host that lacks the element has not answered the
// question, and a missing item shop or client-information element must not
// make every user a member or every channel a masters channel.
#pragma once

#include "action/CallElement.h"

inline bool IsYesAnswer(LONG result) { return result != 0 && result != E_NOTIMPL; }

// Asks `element` / `method` with the given variants and reads the result
// as a yes or no.
inline bool AskYesNo(const char* element, const char* method, CZelVariant* in = nullptr,
                     CZelVariant* out = nullptr) {
    return IsYesAnswer(CallElement(element, method, in, out));
}
