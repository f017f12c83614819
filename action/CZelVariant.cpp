/*
 * Implements the element call value: an OLE VARIANT with owned, lower-case-named child variants.
 * Copying is deep, through CopyFrom. Assignment builds the copy first and then moves it in with
 * TakeFrom. Numeric getters go through the text form and the TextNumber rules, so a BSTR "12abc"
 * reads as 12. m_text caches the last text conversion, which is what the returned pointers point
 * into.
 */
#include "action/CZelVariant.h"

#include <cinttypes>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "action/TextNumber.h"

namespace {

constexpr UINT kChildHashSize = 17;
constexpr INT_PTR kChildBlockSize = 10;

CString LowerName(const char* name) {
    CString key(name);
    key.MakeLower();
    return key;
}

}  // namespace

// This function-local static is shared by every caller that Child falls back to on allocation
// failure. Values written into it are seen by all of them.
CZelVariant& CZelVariant::StaticEmpty() {
    static CZelVariant empty;
    return empty;
}

CZelVariant::CZelVariant() : m_children(kChildBlockSize) { m_children.InitHashTable(kChildHashSize); }

CZelVariant::CZelVariant(const CZelVariant& source) : CZelVariant() { CopyFrom(source); }

CZelVariant::~CZelVariant() { RemoveAllChildren(); }

CZelVariant& CZelVariant::operator=(const CZelVariant& source) {
    if (this == &source) return *this;
    // Copy first, release afterwards: the source may be one of this
    // variant's own descendants (out = *out.Child("result")), which releasing
    // the old children would destroy.
    CZelVariant copy;
    // CopyFrom expects a childless target. The fresh local meets that, whereas this variant may
    // still hold children.
    copy.CopyFrom(source);
    RemoveAllChildren();
    TakeFrom(copy);
    return *this;
}

void CZelVariant::CopyFrom(const CZelVariant& source) {
    CopyValueFrom(source.m_value);
    POSITION pos = source.m_children.GetStartPosition();
    while (pos != nullptr) {
        CString key;
        CZelVariant* child = nullptr;
        source.m_children.GetNextAssoc(pos, key, child);
        CZelVariant* copy = new (std::nothrow) CZelVariant;
        // A child that cannot be allocated is skipped. The copy then lacks that key rather than
        // failing as a whole.
        if (copy == nullptr) continue;
        copy->CopyFrom(*child);
        m_children.SetAt(key, copy);
    }
}

void CZelVariant::TakeFrom(CZelVariant& other) {
    m_value.Clear();
    // This is a raw bitwise move of the VARIANT. VariantInit on the source afterwards keeps its
    // destructor from freeing the payload that now belongs here.
    static_cast<VARIANT&>(m_value) = static_cast<const VARIANT&>(other.m_value);
    VariantInit(&other.m_value);
    POSITION pos = other.m_children.GetStartPosition();
    while (pos != nullptr) {
        CString key;
        CZelVariant* child = nullptr;
        other.m_children.GetNextAssoc(pos, key, child);
        m_children.SetAt(key, child);
    }
    // The child pointers now belong to this map. Emptying the source map keeps the source's
    // destructor from deleting them.
    other.m_children.RemoveAll();
}

void CZelVariant::CopyValueFrom(const VARIANT& source) {
    // 64-bit payloads are copied as raw words, without going through Copy.
    if (source.vt == VT_I8 || source.vt == VT_UI8) {
        m_value.Clear();
        m_value.vt = source.vt;
        m_value.llVal = source.llVal;
        return;
    }
    // If the copy fails, the value becomes VT_ERROR with E_OUTOFMEMORY instead of being left
    // half-copied.
    if (FAILED(m_value.Copy(&source))) {
        m_value.Clear();
        m_value.vt = VT_ERROR;
        m_value.scode = E_OUTOFMEMORY;
    }
}

CZelVariant* CZelVariant::Child(const char* name) {
    CString key = LowerName(name);
    CZelVariant* child = nullptr;
    if (m_children.Lookup(key, child)) return child;
    child = new (std::nothrow) CZelVariant;
    // The shared empty variant is returned instead of null, so chained calls like
    // Child("a")->GetInt() never dereference null.
    if (child == nullptr) return &StaticEmpty();
    m_children.SetAt(key, child);
    return child;
}

CZelVariant* CZelVariant::Child(int index) {
    char name[16];
    // The index is written in decimal, so Child(3) and Child("3") name the same child, and -1
    // becomes "-1".
    std::snprintf(name, sizeof name, "%d", index);
    return Child(name);
}

CZelVariant* CZelVariant::Child(long index) {
    char name[24];
    std::snprintf(name, sizeof name, "%ld", index);
    return Child(name);
}

bool CZelVariant::HasChild(const char* name) const {
    CZelVariant* child = nullptr;
    return m_children.Lookup(LowerName(name), child) != FALSE;
}

void CZelVariant::RemoveChild(const char* name) {
    CString key = LowerName(name);
    CZelVariant* child = nullptr;
    if (!m_children.Lookup(key, child)) return;
    // The key is removed before the child is deleted, so the map never holds a freed pointer.
    m_children.RemoveKey(key);
    delete child;
}

void CZelVariant::RemoveAllChildren() {
    POSITION pos = m_children.GetStartPosition();
    while (pos != nullptr) {
        CString key;
        CZelVariant* child = nullptr;
        m_children.GetNextAssoc(pos, key, child);
        delete child;
    }
    m_children.RemoveAll();
}

const char* CZelVariant::GetString() {
    if (m_value.vt == VT_I8 || m_value.vt == VT_UI8) {
        // 64-bit payloads format as signed, VT_UI8 included.
        m_text.Format("%" PRId64, m_value.llVal);
        return m_text;
    }
    if (m_value.vt == VT_BSTR) {
        // The length is passed explicitly, so embedded zero characters do not cut the copy short.
        m_text = CString(m_value.bstrVal, static_cast<int>(SysStringLen(m_value.bstrVal)));
        return m_text;
    }
    // A value without a text form reads as "" (and as 0 through the numbers).
    CComVariant text;
    if (FAILED(VariantChangeType(&text, &m_value, 0, VT_BSTR))) {
        m_text.Empty();
        return m_text;
    }
    m_text = CString(text.bstrVal, static_cast<int>(SysStringLen(text.bstrVal)));
    return m_text;
}

// A VT_I4 of 42 becomes "42" and then 42. Text above INT32_MAX clamps rather than wrapping.
LONG CZelVariant::GetInt() { return TextToLong(GetString()); }

LONG CZelVariant::GetLong() { return TextToLong(GetString()); }

LONGLONG CZelVariant::GetInt64() { return TextToInt64(GetString()); }

ULONG_PTR CZelVariant::GetPtr() const { return m_value.vt == VT_UI4 ? m_value.ulPtrVal : 0; }

void CZelVariant::SetPtr(ULONG_PTR value) {
    // The type is cleared only when it changes, so rewriting an existing VT_UI4 just replaces the
    // payload.
    if (m_value.vt != VT_UI4) {
        m_value.Clear();
        m_value.vt = VT_UI4;
    }
    m_value.ulPtrVal = value;
}

void CZelVariant::SetString(const char* text) {
    m_value.Clear();
    BSTR b = CString(text).AllocSysString();
    // If the BSTR cannot be allocated, the value becomes VT_ERROR with E_OUTOFMEMORY, the same as
    // a failed copy.
    if (b == nullptr) {
        m_value.vt = VT_ERROR;
        m_value.scode = E_OUTOFMEMORY;
        return;
    }
    m_value.vt = VT_BSTR;
    m_value.bstrVal = b;
}

void CZelVariant::SetNumber(LONG number) {
    if (m_value.vt != VT_I4) {
        m_value.Clear();
        m_value.vt = VT_I4;
    }
    m_value.lVal = number;
}

void CZelVariant::SetInt64(LONGLONG number) {
    m_value.Clear();
    m_value.vt = VT_I8;
    m_value.llVal = number;
}

void CZelVariant::SetUInt64(ULONGLONG number) {
    m_value.Clear();
    m_value.vt = VT_UI8;
    m_value.ullVal = number;
}
