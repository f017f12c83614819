/*
 * Stores each BSTR in one malloc block whose 32-bit byte count sits just before the returned
 * pointer, so length reads and frees step back kPrefix bytes. The VARIANT helpers free a held BSTR
 * before overwriting it and deep-copy BSTRs. They convert empty and integer values to BSTR through
 * decimal text, widened one char per code unit.
 */
#include "platform/OleAuto.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Layout of one BSTR allocation: [u32 byte count][text][zero unit].
constexpr size_t kPrefix = sizeof(std::uint32_t);

BSTR AllocBytes(const void* src, UINT byteLen) {
    // For example, a byteLen of 6 needs 4 + 6 + 2 = 12 bytes. A null source gives zero-filled text
    // of that length.
    size_t total = kPrefix + static_cast<size_t>(byteLen) + sizeof(OLECHAR);
    auto* block = static_cast<unsigned char*>(std::malloc(total));
    if (block == nullptr) return nullptr;
    std::uint32_t prefix = byteLen;
    std::memcpy(block, &prefix, kPrefix);
    if (src != nullptr) {
        std::memcpy(block + kPrefix, src, byteLen);
    } else {
        std::memset(block + kPrefix, 0, byteLen);
    }
    std::memset(block + kPrefix + byteLen, 0, sizeof(OLECHAR));
    // SysFreeString and SysStringByteLen subtract the same kPrefix from this pointer.
    return reinterpret_cast<BSTR>(block + kPrefix);
}

size_t Utf16Length(const OLECHAR* s) {
    size_t n = 0;
    while (s[n] != 0) ++n;
    return n;
}

// Each char becomes one code unit, which holds for the digits and minus sign produced here. dest
// is cleared only after the allocation succeeds, so a failure leaves it unchanged.
HRESULT FormatToBstr(VARIANTARG* dest, const char* text) {
    size_t len = std::strlen(text);
    OLECHAR wide[32];
    for (size_t i = 0; i < len; ++i) wide[i] = static_cast<OLECHAR>(text[i]);
    BSTR b = SysAllocStringLen(wide, static_cast<UINT>(len));
    if (b == nullptr) return E_OUTOFMEMORY;
    VariantClear(dest);
    dest->vt = VT_BSTR;
    dest->bstrVal = b;
    return S_OK;
}

}  // namespace

BSTR SysAllocString(const OLECHAR* psz) {
    if (psz == nullptr) return nullptr;
    return SysAllocStringLen(psz, static_cast<UINT>(Utf16Length(psz)));
}

BSTR SysAllocStringLen(const OLECHAR* pch, UINT cch) {
    // This caps the byte count so that it and the prefix stay within 0x7FFFFFFF, and cch * 2
    // cannot overflow a UINT. The largest cch accepted is 0x3FFFFFFD.
    if (cch > (0x7FFFFFFFu - kPrefix) / sizeof(OLECHAR)) return nullptr;
    return AllocBytes(pch, cch * static_cast<UINT>(sizeof(OLECHAR)));
}

BSTR SysAllocStringByteLen(LPCSTR psz, UINT len) {
    if (len > 0x7FFFFFFFu - kPrefix) return nullptr;
    return AllocBytes(psz, len);
}

void SysFreeString(BSTR bstr) {
    if (bstr == nullptr) return;
    std::free(reinterpret_cast<unsigned char*>(bstr) - kPrefix);
}

UINT SysStringByteLen(BSTR bstr) {
    if (bstr == nullptr) return 0;
    std::uint32_t prefix;
    std::memcpy(&prefix, reinterpret_cast<unsigned char*>(bstr) - kPrefix, kPrefix);
    return prefix;
}

// The count is in whole code units, so an odd byte length rounds down.
UINT SysStringLen(BSTR bstr) { return SysStringByteLen(bstr) / sizeof(OLECHAR); }

void VariantInit(VARIANTARG* pvarg) {
    pvarg->vt = VT_EMPTY;
    pvarg->wReserved1 = pvarg->wReserved2 = pvarg->wReserved3 = 0;
    pvarg->ullVal = 0;
}

HRESULT VariantClear(VARIANTARG* pvarg) {
    if (pvarg == nullptr) return E_INVALIDARG;
    if (pvarg->vt == VT_BSTR) SysFreeString(pvarg->bstrVal);
    pvarg->vt = VT_EMPTY;
    pvarg->ullVal = 0;
    return S_OK;
}

HRESULT VariantCopy(VARIANTARG* pvargDest, const VARIANTARG* pvargSrc) {
    if (pvargDest == nullptr || pvargSrc == nullptr) return E_INVALIDARG;
    // Without this early return, clearing the destination would also clear the source before its
    // value is read.
    if (pvargDest == pvargSrc) return S_OK;
    if (pvargSrc->vt == VT_BSTR) {
        // The copy is made before dest is cleared, so a failed allocation leaves dest as it was. A
        // null bstrVal is copied as null.
        BSTR copy = nullptr;
        if (pvargSrc->bstrVal != nullptr) {
            copy = SysAllocStringByteLen(reinterpret_cast<LPCSTR>(pvargSrc->bstrVal),
                                         SysStringByteLen(pvargSrc->bstrVal));
            if (copy == nullptr) return E_OUTOFMEMORY;
        }
        VariantClear(pvargDest);
        pvargDest->vt = VT_BSTR;
        pvargDest->bstrVal = copy;
        return S_OK;
    }
    VariantClear(pvargDest);
    pvargDest->vt = pvargSrc->vt;
    pvargDest->ullVal = pvargSrc->ullVal;
    return S_OK;
}

HRESULT VariantChangeType(VARIANTARG* pvargDest, const VARIANTARG* pvarSrc, USHORT, VARTYPE vt) {
    if (pvargDest == nullptr || pvarSrc == nullptr) return E_INVALIDARG;
    // A matching type is a plain copy. wFlags is not used.
    if (pvarSrc->vt == vt) return VariantCopy(pvargDest, pvarSrc);
    if (vt != VT_BSTR) return DISP_E_TYPEMISMATCH;
    // 32 chars hold any 64-bit decimal value: at most 20 digits and a sign.
    char text[32];
    switch (pvarSrc->vt) {
        case VT_EMPTY:
            // An empty value becomes a zero-length BSTR, not a null one.
            text[0] = '\0';
            break;
        case VT_I4:
            std::snprintf(text, sizeof text, "%" PRId32, pvarSrc->lVal);
            break;
        case VT_UI4:
            // The whole pointer-sized VT_UI4 payload is printed, not only its low 32 bits.
            std::snprintf(text, sizeof text, "%" PRIuPTR, pvarSrc->ulPtrVal);
            break;
        case VT_I8:
            std::snprintf(text, sizeof text, "%" PRId64, pvarSrc->llVal);
            break;
        case VT_UI8:
            std::snprintf(text, sizeof text, "%" PRIu64, pvarSrc->ullVal);
            break;
        case VT_NULL:
        case VT_ERROR:
            return DISP_E_TYPEMISMATCH;
        default:
            return DISP_E_BADVARTYPE;
    }
    return FormatToBstr(pvargDest, text);
}
