// OLE Automation values: BSTR strings and VARIANTs.
//
// A BSTR is a UTF-16 string preceded by a 32-bit byte count and followed by a
// zero code unit; the pointer refers to the first character. A VARIANT is a
// type tag plus an 8-byte payload. Raw pointers and handles travel as VT_UI4;
// on this platform the VT_UI4 payload is pointer-sized (ulPtrVal), and ulVal
// reads its low 32 bits.
#pragma once

#include "platform/WinTypes.h"

using OLECHAR = WCHAR;
using LPOLESTR = OLECHAR*;
using LPCOLESTR = const OLECHAR*;
using BSTR = OLECHAR*;
using VARTYPE = USHORT;
using VARIANT_BOOL = SHORT;

enum VARENUM : VARTYPE {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I4 = 3,
    VT_BSTR = 8,
    VT_ERROR = 10,
    VT_UI4 = 19,
    VT_I8 = 20,
    VT_UI8 = 21,
};

constexpr USHORT VARIANT_NOVALUEPROP = 0x1;

struct tagVARIANT {
    VARTYPE vt;
    WORD wReserved1;
    WORD wReserved2;
    WORD wReserved3;
    union {
        LONGLONG llVal;
        ULONGLONG ullVal;
        LONG lVal;
        ULONG ulVal;
        SCODE scode;
        BSTR bstrVal;
        ULONG_PTR ulPtrVal;  // the whole VT_UI4 payload of this platform
        void* byref;
    };
};
using VARIANT = tagVARIANT;
using VARIANTARG = tagVARIANT;
using LPVARIANT = VARIANT*;

static_assert(alignof(VARIANT) == 8, "VARIANT is 8-byte aligned");

// BSTR allocation. Each returns null on failure; SysFreeString accepts null.
BSTR SysAllocString(const OLECHAR* psz);
BSTR SysAllocStringLen(const OLECHAR* pch, UINT cch);
BSTR SysAllocStringByteLen(LPCSTR psz, UINT len);
void SysFreeString(BSTR bstr);
UINT SysStringLen(BSTR bstr);
UINT SysStringByteLen(BSTR bstr);

// VARIANT management.
void VariantInit(VARIANTARG* pvarg);
HRESULT VariantClear(VARIANTARG* pvarg);
HRESULT VariantCopy(VARIANTARG* pvargDest, const VARIANTARG* pvargSrc);
// Supports conversion to VT_BSTR from every value type above (VT_ERROR and
// VT_NULL fail with DISP_E_TYPEMISMATCH), and the identity conversion.
HRESULT VariantChangeType(VARIANTARG* pvargDest, const VARIANTARG* pvarSrc, USHORT wFlags, VARTYPE vt);
