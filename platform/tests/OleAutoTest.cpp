// BSTR strings, VARIANT management and the owning variant wrapper.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "platform/CComVariant.h"
#include "platform/OleAuto.h"

// Widths the code above relies on: statuses stay 32-bit signed, handles and
// the VT_UI4 payload are pointer-sized.
static_assert(sizeof(HRESULT) == 4 && sizeof(LONG) == 4 && sizeof(ULONG) == 4);
// These are the pointer-sized fields the OleAuto tests read back through ulPtrVal.
static_assert(sizeof(HMODULE) == sizeof(void*) && sizeof(ULONG_PTR) == sizeof(void*));
// A sign test on an HRESULT classifies each of these codes as a failure.
static_assert(E_FAIL < 0 && E_NOTIMPL < 0 && E_ABORT < 0 && E_OUTOFMEMORY < 0);

namespace {

// Reads the four bytes just before the string pointer, where the length prefix is kept. memcpy
// avoids an unaligned or type-punned read.
std::uint32_t RawPrefix(BSTR b) {
    std::uint32_t prefix;
    std::memcpy(&prefix, reinterpret_cast<const char*>(b) - 4, 4);
    return prefix;
}

// Uses the counted length instead of stopping at the first zero, so embedded zeros survive the
// comparison.
std::u16string Text(BSTR b) { return std::u16string(b, SysStringLen(b)); }

// Writes the full 64-bit ullVal after setting vt. A VT_UI4 made with 0x123456789 therefore keeps
// its bits above 32, and the tests read them back through ulPtrVal.
VARIANT Make(VARTYPE vt, ULONGLONG payload) {
    VARIANT v;
    VariantInit(&v);
    v.vt = vt;
    v.ullVal = payload;
    return v;
}

// The caller owns the allocated string and releases it with VariantClear.
VARIANT MakeBstr(const std::u16string& text) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    v.bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return v;
}

TEST(Bstr, LengthPrefixCountsBytesAndKeepsEmbeddedZeros) {
    const std::u16string text(u"ab\0c", 4);
    BSTR b = SysAllocStringLen(text.data(), 4);
    ASSERT_NE(b, nullptr);
    // The prefix counts bytes, not characters: 4 UTF-16 units give 8.
    EXPECT_EQ(RawPrefix(b), 8u);
    EXPECT_EQ(SysStringByteLen(b), 8u);
    EXPECT_EQ(SysStringLen(b), 4u);
    EXPECT_EQ(Text(b), text);
    EXPECT_EQ(b[4], u'\0');  // terminated after the counted text
    SysFreeString(b);
}

TEST(Bstr, ByteLengthStringsMayBeOdd) {
    BSTR b = SysAllocStringByteLen("xyz", 3);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(SysStringByteLen(b), 3u);
    // A byte length of 3 gives a character length of 3 / 2 rounded down, which is 1.
    EXPECT_EQ(SysStringLen(b), 1u);
    const char* bytes = reinterpret_cast<const char*>(b);
    EXPECT_EQ(std::string(bytes, 3), "xyz");
    // Two zero bytes follow the odd-length text, so it is terminated whether read as bytes or as
    // UTF-16 units.
    EXPECT_EQ(bytes[3], '\0');
    EXPECT_EQ(bytes[4], '\0');
    SysFreeString(b);
}

TEST(Bstr, NullSourcesAndSizeLimits) {
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    EXPECT_EQ(SysStringByteLen(nullptr), 0u);
    SysFreeString(nullptr);

    // A null source with a length allocates that many units, all zero.
    BSTR zeros = SysAllocStringLen(nullptr, 3);  // room for three units, zeroed
    ASSERT_NE(zeros, nullptr);
    EXPECT_EQ(Text(zeros), std::u16string(3, u'\0'));
    SysFreeString(zeros);

    BSTR fromZ = SysAllocString(u"\uB620x");
    ASSERT_NE(fromZ, nullptr);
    EXPECT_EQ(Text(fromZ), u"\uB620x");
    SysFreeString(fromZ);

    // Lengths whose byte count does not fit the 32-bit prefix are refused.
    EXPECT_EQ(SysAllocStringLen(nullptr, 0x40000000u), nullptr);
    // 0xFFFFFFFF units would need twice that many bytes. A byte length of 0xFFFFFFFF also leaves
    // no room for the terminator.
    EXPECT_EQ(SysAllocStringLen(nullptr, 0xFFFFFFFFu), nullptr);
    EXPECT_EQ(SysAllocStringByteLen(nullptr, 0xFFFFFFFFu), nullptr);
}

TEST(Variant, InitAndClearLeaveAnEmptyZeroedValue) {
    VARIANT v = MakeBstr(u"text");
    VariantClear(&v);
    EXPECT_EQ(v.vt, VT_EMPTY);
    // The clear zeroes the whole payload, not only vt.
    EXPECT_EQ(v.ullVal, 0u);
    // A VT_UI4 written after a clear holds exactly the new low 32 bits.
    v.vt = VT_UI4;
    v.ulVal = 7;
    // Reads 7 only because the clear zeroed the bytes above the 32-bit field just written.
    EXPECT_EQ(v.ulPtrVal, 7u);
    EXPECT_EQ(VariantClear(nullptr), E_INVALIDARG);
}

TEST(Variant, CopyDuplicatesStrings) {
    VARIANT src = MakeBstr(std::u16string(u"a\0\uB620", 3));
    VARIANT dst = MakeBstr(u"old value, released by the copy");
    ASSERT_EQ(VariantCopy(&dst, &src), S_OK);
    EXPECT_EQ(dst.vt, VT_BSTR);
    // The destination gets its own allocation, so freeing the source leaves it valid.
    EXPECT_NE(dst.bstrVal, src.bstrVal);
    EXPECT_EQ(Text(dst.bstrVal), Text(src.bstrVal));
    VariantClear(&src);  // the copy stays readable
    EXPECT_EQ(Text(dst.bstrVal), std::u16string(u"a\0\uB620", 3));
    VariantClear(&dst);
}

TEST(Variant, CopyOfScalarsNullStringsAndItself) {
    VARIANT src = Make(VT_UI4, 0x123456789ull);
    VARIANT dst = MakeBstr(u"old");
    ASSERT_EQ(VariantCopy(&dst, &src), S_OK);
    EXPECT_EQ(dst.vt, VT_UI4);
    EXPECT_EQ(dst.ulPtrVal, 0x123456789ull);

    // A VT_BSTR with a null pointer copies as a null pointer, not as an allocated empty string.
    VARIANT nullString = Make(VT_BSTR, 0);
    ASSERT_EQ(VariantCopy(&dst, &nullString), S_OK);
    EXPECT_EQ(dst.vt, VT_BSTR);
    EXPECT_EQ(dst.bstrVal, nullptr);

    VARIANT self = MakeBstr(u"self");
    BSTR before = self.bstrVal;
    // Copying a variant onto itself keeps the same string pointer, so it is not freed before being
    // duplicated.
    EXPECT_EQ(VariantCopy(&self, &self), S_OK);
    EXPECT_EQ(self.bstrVal, before);
    EXPECT_EQ(Text(self.bstrVal), u"self");
    VariantClear(&self);

    EXPECT_EQ(VariantCopy(nullptr, &src), E_INVALIDARG);
    EXPECT_EQ(VariantCopy(&dst, nullptr), E_INVALIDARG);
}

struct TextCase {
    const char* what;
    VARTYPE vt;
    ULONGLONG payload;
    std::u16string text;
};

// Signed I4 payloads are cast to ULONG so that only the low 32 bits are set. The VT_UI4 pointer
// case converts the whole pointer-sized payload: 0x7F12345678 = 127 × 2^32 + 0x12345678 =
// 545766266488.
const TextCase kTexts[] = {
    {"empty", VT_EMPTY, 0, u""},
    {"negative I4", VT_I4, static_cast<ULONG>(-123), u"-123"},
    {"smallest I4", VT_I4, static_cast<ULONG>(std::numeric_limits<LONG>::min()), u"-2147483648"},
    {"UI4 above 2^31", VT_UI4, 0xFFFFFFFFull, u"4294967295"},
    {"UI4 pointer above 4 GiB", VT_UI4, 0x7F12345678ull, u"545766266488"},
    {"smallest I8", VT_I8, 0x8000000000000000ull, u"-9223372036854775808"},
    {"largest UI8", VT_UI8, 0xFFFFFFFFFFFFFFFFull, u"18446744073709551615"},
};

TEST(Variant, ChangeTypeToTextForEachType) {
    for (const TextCase& c : kTexts) {
        SCOPED_TRACE(c.what);
        VARIANT src = Make(c.vt, c.payload);
        VARIANT dst = MakeBstr(u"previous");
        // dst starts out holding a string. The conversion must replace it with the new text.
        ASSERT_EQ(VariantChangeType(&dst, &src, 0, VT_BSTR), S_OK);
        ASSERT_EQ(dst.vt, VT_BSTR);
        EXPECT_EQ(Text(dst.bstrVal), c.text);
        VariantClear(&dst);
    }
}

TEST(Variant, ChangeTypeInPlaceAndIdentity) {
    VARIANT v = Make(VT_I4, 42);
    // Source and destination are the same variant, so the I4 is turned into a string in place.
    ASSERT_EQ(VariantChangeType(&v, &v, 0, VT_BSTR), S_OK);
    ASSERT_EQ(v.vt, VT_BSTR);
    EXPECT_EQ(Text(v.bstrVal), u"42");

    VARIANT copy;
    VariantInit(&copy);
    ASSERT_EQ(VariantChangeType(&copy, &v, 0, VT_BSTR), S_OK);
    EXPECT_NE(copy.bstrVal, v.bstrVal);
    EXPECT_EQ(Text(copy.bstrVal), u"42");
    VariantClear(&copy);
    VariantClear(&v);
}

TEST(Variant, ChangeTypeFailuresLeaveTheDestination) {
    struct Case {
        VARTYPE from;
        VARTYPE to;
        HRESULT result;
    };
    const Case cases[] = {
        {VT_ERROR, VT_BSTR, DISP_E_TYPEMISMATCH},
        {VT_NULL, VT_BSTR, DISP_E_TYPEMISMATCH},
        {99, VT_BSTR, DISP_E_BADVARTYPE},
        {VT_I4, VT_I8, DISP_E_TYPEMISMATCH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        // The payload is E_FAIL's bits. On failure, dst must keep its VT_I4 value of 5 untouched.
        VARIANT src = Make(c.from, static_cast<ULONG>(E_FAIL));
        VARIANT dst = Make(VT_I4, 5);
        EXPECT_EQ(VariantChangeType(&dst, &src, 0, c.to), c.result);
        EXPECT_EQ(dst.vt, VT_I4);
        EXPECT_EQ(dst.lVal, 5);
    }
    VARIANT dst;
    VariantInit(&dst);
    // A null destination or a null source returns E_INVALIDARG.
    EXPECT_EQ(VariantChangeType(nullptr, &dst, 0, VT_BSTR), E_INVALIDARG);
    EXPECT_EQ(VariantChangeType(&dst, nullptr, 0, VT_BSTR), E_INVALIDARG);
}

TEST(ComVariant, CopiesAreIndependentAndReleaseTheirStrings) {
    CComVariant a;
    a.vt = VT_BSTR;
    a.bstrVal = SysAllocString(u"\uB620");
    // Copy construction duplicates the string, so the copy and the original own separate
    // allocations.
    CComVariant b(a);
    EXPECT_NE(b.bstrVal, a.bstrVal);
    EXPECT_EQ(Text(b.bstrVal), u"\uB620");

    CComVariant c(LONG{9});
    c = a;  // replaces a number by a string copy
    EXPECT_EQ(c.vt, VT_BSTR);
    EXPECT_NE(c.bstrVal, a.bstrVal);
    CComVariant& same = c;
    // Self-assignment through a reference must keep the string alive and unchanged.
    c = same;  // self-assignment keeps the value
    EXPECT_EQ(Text(c.bstrVal), u"\uB620");

    a.Clear();
    // Clearing `a` frees only a's string. `b` still holds its own copy.
    EXPECT_EQ(Text(b.bstrVal), u"\uB620");

    CComVariant n(LONG{-7});
    ASSERT_EQ(n.ChangeType(VT_BSTR), S_OK);
    EXPECT_EQ(Text(n.bstrVal), u"-7");
    VARIANT raw = Make(VT_UI8, 5);
    // With a source given, ChangeType converts `raw` into `n` and replaces n's earlier "-7".
    ASSERT_EQ(n.ChangeType(VT_BSTR, &raw), S_OK);
    EXPECT_EQ(Text(n.bstrVal), u"5");
}

}  // namespace
