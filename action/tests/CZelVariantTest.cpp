// The variant value: named children, reading values through their text,
// pointer-sized handles and deep copies.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "action/CZelVariant.h"

namespace {

// Copies the text into a std::string so checks compare content, because the pointer GetString
// returns is rewritten by the next conversion.
std::string Text(CZelVariant& v) { return v.GetString(); }

// Child creates the entry on first lookup under a lower-cased key. "Value", "VALUE" and "vALUE"
// all reach the one child, and the key read back from the map is "value".
TEST(CZelVariantChildren, NamesAreCaseInsensitiveAndStoredLowerCased) {
    CZelVariant v;
    CZelVariant* child = v.Child("Value");
    EXPECT_TRUE(v.HasChild("VALUE"));
    EXPECT_EQ(v.Child("vALUE"), child);
    ASSERT_EQ(v.GetChildren().GetCount(), 1);
    POSITION pos = v.GetChildren().GetStartPosition();
    CString key;
    CZelVariant* found = nullptr;
    v.GetChildren().GetNextAssoc(pos, key, found);
    EXPECT_EQ(std::string(key), "value");
    EXPECT_EQ(found, child);
}

// The integer overloads use the index's decimal text as the name, so Child(3), Child(3L) and
// Child("3") share one entry. With "-12" that makes two keys in all.
TEST(CZelVariantChildren, IndexIsTheDecimalName) {
    CZelVariant v;
    EXPECT_EQ(v.Child(3), v.Child("3"));
    EXPECT_EQ(v.Child(3L), v.Child("3"));
    EXPECT_EQ(v.Child(-12), v.Child("-12"));
    EXPECT_EQ(v.GetChildren().GetCount(), 2);
}

// HasChild only looks and never creates. Child makes a VT_EMPTY child that reads as "" and 0 in
// every getter, and that child stays in the map afterwards.
TEST(CZelVariantChildren, NeverSetChildReadsEmptyAndStays) {
    CZelVariant v;
    EXPECT_FALSE(v.HasChild("missing"));
    EXPECT_FALSE(v.HasChild("missing"));  // asking does not create it
    CZelVariant* child = v.Child("missing");
    EXPECT_EQ(child->GetType(), VT_EMPTY);
    EXPECT_EQ(Text(*child), "");
    EXPECT_EQ(child->GetInt(), 0);
    EXPECT_EQ(child->GetLong(), 0);
    EXPECT_EQ(child->GetInt64(), 0);
    EXPECT_EQ(child->GetPtr(), 0u);
    EXPECT_TRUE(v.HasChild("missing"));
}

// RemoveChild matches case-insensitively, so "A" drops "a" together with its "deep" subtree. An
// unknown name is ignored. After RemoveAllChildren, Child("a") builds a new empty child.
TEST(CZelVariantChildren, RemoveOneOrAll) {
    CZelVariant v;
    v.Child("a")->Child("deep")->SetString("x");
    v.Child("b")->SetNumber(2);
    v.RemoveChild("A");
    v.RemoveChild("nothing");  // harmless
    EXPECT_FALSE(v.HasChild("a"));
    EXPECT_TRUE(v.HasChild("b"));
    v.RemoveAllChildren();
    EXPECT_EQ(v.GetChildren().GetCount(), 0);
    EXPECT_EQ(v.Child("a")->GetChildren().GetCount(), 0);  // a fresh child, not the old one
}

// A null name is handled as the empty name, for lookup, test and removal alike.
TEST(CZelVariantChildren, NullNameIsTheEmptyName) {
    CZelVariant v;
    EXPECT_EQ(v.Child(static_cast<const char*>(nullptr)), v.Child(""));
    EXPECT_TRUE(v.HasChild(nullptr));
    v.RemoveChild(nullptr);
    EXPECT_FALSE(v.HasChild(""));
}

// One table row: the setter to run, the expected GetInt and GetLong result, the expected GetInt64
// result, and the expected text.
struct NumberCase {
    const char* what;
    void (*set)(CZelVariant&);
    LONG asInt;
    LONGLONG asInt64;
    const char* text;
};

// Numbers are parsed from their text. "  42px" skips the leading spaces, reads 42 and ignores the
// rest, while its text stays verbatim. 5000000000 is above INT_MAX, so GetInt clamps to INT_MAX
// while GetInt64 keeps it. UI8 2^63 is formatted as signed, giving LLONG_MIN and INT_MIN.
const NumberCase kNumbers[] = {
    {"I4 7", [](CZelVariant& v) { v.SetNumber(7); }, 7, 7, "7"},
    {"BSTR 7", [](CZelVariant& v) { v.SetString("7"); }, 7, 7, "7"},
    {"I8 7", [](CZelVariant& v) { v.SetInt64(7); }, 7, 7, "7"},
    {"UI8 7", [](CZelVariant& v) { v.SetUInt64(7); }, 7, 7, "7"},
    {"negative I4", [](CZelVariant& v) { v.SetNumber(-35); }, -35, -35, "-35"},
    {"E_FAIL stays negative", [](CZelVariant& v) { v.SetNumber(E_FAIL); }, E_FAIL, E_FAIL, "-2147467259"},
    {"text without digits", [](CZelVariant& v) { v.SetString("abc"); }, 0, 0, "abc"},
    {"leading digits only", [](CZelVariant& v) { v.SetString("  42px"); }, 42, 42, "  42px"},
    {"signed text", [](CZelVariant& v) { v.SetString("-17"); }, -17, -17, "-17"},
    {"UI8 2^63 formats signed", [](CZelVariant& v) { v.SetUInt64(1ULL << 63); }, INT_MIN, LLONG_MIN,
     "-9223372036854775808"},
    {"I8 above 32 bits clamps", [](CZelVariant& v) { v.SetInt64(5000000000LL); }, INT_MAX, 5000000000LL,
     "5000000000"},
    {"text above 32 bits clamps", [](CZelVariant& v) { v.SetString("-99999999999"); }, INT_MIN, -99999999999LL,
     "-99999999999"},
    {"text above 64 bits clamps", [](CZelVariant& v) { v.SetString("123456789012345678901234"); }, INT_MAX,
     LLONG_MAX, "123456789012345678901234"},
};

// GetLong must agree with GetInt for every row.
TEST(CZelVariantValues, NumbersAreReadThroughTheirText) {
    for (const NumberCase& c : kNumbers) {
        SCOPED_TRACE(c.what);
        CZelVariant v;
        c.set(v);
        EXPECT_EQ(Text(v), c.text);
        EXPECT_EQ(v.GetInt(), c.asInt);
        EXPECT_EQ(v.GetLong(), c.asInt);
        EXPECT_EQ(v.GetInt64(), c.asInt64);
    }
}

// A value the platform cannot turn into text must not throw: it reads as ""
// and as 0.
TEST(CZelVariantValues, UnconvertibleValueReadsEmptyAndZero) {
    // The value is retyped directly, bypassing the setters. The earlier GetString leaves text
    // converted from the old value, so reading "" shows that conversion is not served again.
    for (VARTYPE type : {VT_ERROR, VT_NULL}) {
        SCOPED_TRACE(type);
        CZelVariant v;
        v.SetString("previous text");
        (void)v.GetString();
        VariantClear(&v.Value());
        v.Value().vt = type;
        v.Value().scode = E_OUTOFMEMORY;
        EXPECT_EQ(Text(v), "");
        EXPECT_EQ(v.GetInt(), 0);
        EXPECT_EQ(v.GetLong(), 0);
        EXPECT_EQ(v.GetInt64(), 0);
        EXPECT_EQ(v.GetPtr(), 0u);
    }
}

// Bytes outside ASCII go into the BSTR and come back through the system code page, and must match
// byte for byte.
TEST(CZelVariantValues, StringsRoundTripThroughTheSystemCodePage) {
    CZelVariant v;
    const std::string hangul = "\xC7\xD1\xB1\xDB 1\xBE\xEF";  // CP949 text with ASCII inside
    v.SetString(hangul.c_str());
    EXPECT_EQ(v.GetType(), VT_BSTR);
    EXPECT_EQ(Text(v), hangul);

    // A null string still yields a BSTR that holds a real, non-null empty buffer, which reads back
    // as "".
    v.SetString(nullptr);
    EXPECT_EQ(v.GetType(), VT_BSTR);
    ASSERT_NE(v.Value().bstrVal, nullptr);
    EXPECT_EQ(Text(v), "");
}

// Each GetString call converts the current value again, so the second read shows "22". After the
// change, only the new pointer is read.
TEST(CZelVariantValues, GetStringPointerFollowsTheLastConversion) {
    CZelVariant v;
    v.SetNumber(1);
    const char* text = v.GetString();
    EXPECT_STREQ(text, "1");
    v.SetNumber(22);
    EXPECT_STREQ(v.GetString(), "22");
}

// Every setter and assignment replaces the stored type. SetPtr gives VT_UI4, and assigning an int
// gives VT_I4.
TEST(CZelVariantValues, SettersReplaceTheType) {
    CZelVariant v;
    v.SetString("text");
    v.SetNumber(5);
    EXPECT_EQ(v.GetType(), VT_I4);
    EXPECT_EQ(v.GetInt(), 5);
    v.SetString("again");
    v.SetPtr(0x1234u);
    EXPECT_EQ(v.GetType(), VT_UI4);
    EXPECT_EQ(v.GetPtr(), 0x1234u);
    v = "assigned";
    EXPECT_EQ(Text(v), "assigned");
    v = 9;
    EXPECT_EQ(v.GetType(), VT_I4);
}

// 0x12 shifted left by 32, ORed with 0x3456789A, lies above 32 bits. The type still reports
// VT_UI4, yet GetPtr, the decimal text and a copy all keep the full value.
TEST(CZelVariantPointers, PointerSizedPayloadSurvivesSetGetAndCopy) {
    const ULONG_PTR high = (ULONG_PTR{0x12} << 32) | 0x3456789Au;  // above 4 GiB
    CZelVariant v;
    v.SetPtr(high);
    EXPECT_EQ(v.GetType(), VT_UI4);
    EXPECT_EQ(v.GetPtr(), high);
    EXPECT_EQ(Text(v), std::to_string(high));

    CZelVariant copy(v);
    EXPECT_EQ(copy.GetPtr(), high);

    int object = 0;
    v.SetPtr(&object);
    EXPECT_EQ(reinterpret_cast<int*>(v.GetPtr()), &object);
}

// GetPtr reads only a VT_UI4 value. 77 held as I4, BSTR or UI8 gives 0.
TEST(CZelVariantPointers, OnlyUi4CarriesAPointer) {
    CZelVariant v;
    v.SetNumber(77);
    EXPECT_EQ(v.GetPtr(), 0u);
    v.SetString("77");
    EXPECT_EQ(v.GetPtr(), 0u);
    v.SetUInt64(77);
    EXPECT_EQ(v.GetPtr(), 0u);
}

// The root holds text and four children: name, money (I8), record (a pointer above 32 bits) and
// list. Inside list, index 0 has a nested child and index 1 holds a number.
CZelVariant MakeTree() {
    CZelVariant tree;
    tree.SetString("root");
    tree.Child("name")->SetString("room");
    tree.Child("money")->SetInt64(123456789012LL);
    tree.Child("record")->SetPtr(ULONG_PTR{0xABCDEF0123});
    tree.Child("list")->Child(0)->Child("text")->SetString("first");
    tree.Child("list")->Child(1)->SetNumber(2);
    return tree;
}

// Checks every value and that the root keeps exactly four children.
void ExpectTree(CZelVariant& tree) {
    EXPECT_EQ(Text(tree), "root");
    EXPECT_EQ(Text(*tree.Child("name")), "room");
    EXPECT_EQ(tree.Child("money")->GetType(), VT_I8);
    EXPECT_EQ(tree.Child("money")->GetInt64(), 123456789012LL);
    EXPECT_EQ(tree.Child("record")->GetPtr(), ULONG_PTR{0xABCDEF0123});
    EXPECT_EQ(Text(*tree.Child("list")->Child(0)->Child("text")), "first");
    EXPECT_EQ(tree.Child("list")->Child(1)->GetInt(), 2);
    EXPECT_EQ(tree.GetChildren().GetCount(), 4);
}

// Edits to the copy leave the source passing ExpectTree, and the copied list is a different
// object.
TEST(CZelVariantCopy, CopyIsADeepIndependentTree) {
    CZelVariant source = MakeTree();
    CZelVariant copy(source);
    ExpectTree(copy);

    copy.Child("list")->Child(0)->Child("text")->SetString("changed");
    copy.Child("name")->SetNumber(1);
    ExpectTree(source);
    EXPECT_NE(copy.Child("list"), source.Child("list"));
}

// Assignment discards the target's own children, such as "stale", along with its value.
TEST(CZelVariantCopy, AssignmentReplacesValueAndChildren) {
    CZelVariant source = MakeTree();
    CZelVariant target;
    target.SetNumber(5);
    target.Child("stale")->SetString("old");
    target = source;
    EXPECT_FALSE(target.HasChild("stale"));
    ExpectTree(target);
}

TEST(CZelVariantCopy, SelfAssignmentChangesNothing) {
    CZelVariant tree = MakeTree();
    CZelVariant& alias = tree;
    tree = alias;
    ExpectTree(tree);
}

// Assigning a variant from one of its own descendants (or into one) must copy
// the source before the old children go: `out = *out.Child("result")`.
TEST(CZelVariantCopy, AssignmentFromOwnDescendantOrIntoIt) {
    // parent takes the list's content: an empty value and its two indexed children.
    CZelVariant parent = MakeTree();
    parent = *parent.Child("list");
    EXPECT_EQ(parent.GetType(), VT_EMPTY);
    EXPECT_EQ(parent.GetChildren().GetCount(), 2);
    EXPECT_EQ(Text(*parent.Child(0)->Child("text")), "first");
    EXPECT_EQ(parent.Child(1)->GetInt(), 2);

    CZelVariant tree = MakeTree();
    *tree.Child("list") = tree;
    // After the whole tree is copied into its own list child, that child holds the old root text
    // and the old list one level down. The sibling name is untouched.
    EXPECT_EQ(Text(*tree.Child("list")), "root");
    EXPECT_EQ(Text(*tree.Child("list")->Child("name")), "room");
    EXPECT_EQ(Text(*tree.Child("list")->Child("list")->Child(0)->Child("text")), "first");
    EXPECT_EQ(Text(*tree.Child("name")), "room");
}

}  // namespace
