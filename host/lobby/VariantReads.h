// Reads of the variants that callers hand to host elements. They never add
// a child: the caller's variants stay as they came.
#pragma once

#include <cstdlib>

#include "action/CZelVariant.h"

namespace variant_reads {

// The child of that name, or null.
inline CZelVariant* Find(CZelVariant* parent, const char* name) {
    return parent != nullptr && parent->HasChild(name) ? parent->Child(name) : nullptr;
}

// The child's value as a number (decimal text); `fallback` when absent.
inline LONG NumberOf(CZelVariant* parent, const char* name, LONG fallback = 0) {
    CZelVariant* child = Find(parent, name);
    return child != nullptr ? child->GetLong() : fallback;
}

// A number given either as the variant's own value or as its child `name`
// (callers differ in which they pass).
inline LONG NumberOrChild(CZelVariant* in, const char* name, LONG fallback = 0) {
    if (in == nullptr) return fallback;
    if (CZelVariant* child = Find(in, name)) return child->GetLong();
    if (in->GetType() == VT_EMPTY) return fallback;
    return in->GetLong();
}

// The pointer payload of the variant's child `name`, or of the variant
// itself when it has no such child; 0 when there is none. Host elements
// take it only as a key to look up a record of their own (LobbyModel), so a
// payload that points nowhere is never read through.
inline ULONG_PTR AddressOf(CZelVariant* in, const char* name = nullptr) {
    if (in == nullptr) return 0;
    if (name != nullptr) {
        if (CZelVariant* child = Find(in, name)) return child->GetPtr();
    }
    return in->GetPtr();
}

}  // namespace variant_reads
