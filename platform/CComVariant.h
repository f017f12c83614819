// Owning VARIANT wrapper: clears its value on destruction, deep-copies on copy.
#pragma once

#include "platform/OleAuto.h"

class CComVariant : public tagVARIANT {
public:
    CComVariant() { VariantInit(this); }
    CComVariant(const CComVariant& src) {
        VariantInit(this);
        // VariantInit first gives InternalCopy an empty value to replace.
        InternalCopy(&src);
    }
    CComVariant(const VARIANT& src) {
        VariantInit(this);
        InternalCopy(&src);
    }
    explicit CComVariant(LONG value) {
        VariantInit(this);
        vt = VT_I4;
        lVal = value;
    }
    ~CComVariant() { Clear(); }

    CComVariant& operator=(const CComVariant& src) {
        // Self-assignment is skipped because VariantCopy clears the destination before reading the
        // source.
        if (this != &src) InternalCopy(&src);
        return *this;
    }
    CComVariant& operator=(const VARIANT& src) {
        if (static_cast<const VARIANT*>(this) != &src) InternalCopy(&src);
        return *this;
    }

    HRESULT Clear() { return VariantClear(this); }
    HRESULT Copy(const VARIANT* src) { return VariantCopy(this, src); }
    HRESULT ChangeType(VARTYPE vtNew, const VARIANT* src = nullptr) {
        // Without a source, the value is converted in place.
        return VariantChangeType(this, src ? src : this, 0, vtNew);
    }

private:
    void InternalCopy(const VARIANT* src) {
        if (FAILED(VariantCopy(this, src))) {
            // A failed copy leaves the old value in place: release it first.
            Clear();
            // Any copy failure is recorded as an error value holding E_OUTOFMEMORY, whatever the
            // actual cause.
            vt = VT_ERROR;
            scode = E_OUTOFMEMORY;
        }
    }
};
