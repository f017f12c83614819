// Calling an element by name: of this binary, of the host or of another
// module, through the host's module directory.
#pragma once

#include "action/CZelVariant.h"
#include "platform/WinTypes.h"

// Returns 0 without calling anything when this binary has not been connected
// by a host, E_FAIL when the host has no module table, E_NOTIMPL when no
// module offers the element, else the dispatch result.
LONG CallElement(const char* element, const char* method, CZelVariant* in, CZelVariant* out,
                 const char* module = nullptr, LONG broadcast = 0, LONG targetId = 0, LONG createAlways = 0);

// Methods that answer an address (host-owned records, host singletons).
// Addresses are pointer-sized on this platform and do not fit the 32-bit
// result, so such a method puts the address into its output variant (VT_UI4,
// pointer-sized) and answers 1 in the result, or 0 when it has no object.
inline LONG AnswerAddress(CZelVariant* out, const void* address) {
    if (out != nullptr) out->SetPtr(reinterpret_cast<ULONG_PTR>(address));
    return address != nullptr ? 1 : 0;
}

// Calls such a method with null input and reads the address it answered;
// null when the element or method is missing or has no object.
template <class T>
T* CallElementForAddress(const char* element, const char* method) {
    CZelVariant out;
    CallElement(element, method, nullptr, &out);
    return reinterpret_cast<T*>(out.GetPtr());
}
