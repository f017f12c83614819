// The JSON form of variants: every type both ways, nested children, and the
// messages for forms that are not variants.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "host/VariantJson.h"

namespace {

using nlohmann::json;

// Parses text into a fresh variant; fails the test with the message if the
// form is rejected.
CZelVariant FromText(const std::string& text) {
    CZelVariant variant;
    std::string error;
    // json::parse throws on text that is not JSON, so each text given here must be well-formed
    // JSON.
    EXPECT_TRUE(JsonToVariant(json::parse(text), variant, error)) << text << ": " << error;
    return variant;
}

// Parses text that must be refused and returns the message JsonToVariant left in error, so callers
// can search it for the place and the reason.
std::string RejectionOf(const std::string& text) {
    CZelVariant variant;
    std::string error;
    EXPECT_FALSE(JsonToVariant(json::parse(text), variant, error)) << text << " was accepted";
    return error;
}

TEST(VariantJsonTest, EveryTypeSurvivesARoundTrip) {
    const std::string kKorean = "가나다 한글 텍스트";
    // Each form is written in the exact shape VariantToJson gives back, so a round trip must
    // reproduce it unchanged: empty has no value key, and error carries its code as a signed LONG.
    const json cases[] = {
        {{"type", "empty"}},
        {{"type", "i4"}, {"value", std::numeric_limits<LONG>::min()}},
        {{"type", "i4"}, {"value", std::numeric_limits<LONG>::max()}},
        {{"type", "ui4"}, {"value", 0x123456789ABull}},
        {{"type", "i8"}, {"value", std::numeric_limits<LONGLONG>::min()}},
        {{"type", "ui8"}, {"value", (1ull << 63) + 5}},
        {{"type", "ui8"}, {"value", std::numeric_limits<ULONGLONG>::max()}},
        {{"type", "bstr"}, {"value", kKorean}},
        {{"type", "bstr"}, {"value", ""}},
        {{"type", "error"}, {"value", static_cast<LONG>(E_FAIL)}},
    };
    for (const json& form : cases) {
        CZelVariant variant;
        std::string error;
        // ASSERT stops the test at the first refused form, since comparing that form's output
        // would mean nothing.
        ASSERT_TRUE(JsonToVariant(form, variant, error)) << form.dump() << ": " << error;
        // Both sides are compared as json values, where the order of keys does not matter.
        EXPECT_EQ(json(VariantToJson(variant)), form);
    }

    // The values land in the variant itself, not only in the JSON form.
    EXPECT_EQ(FromText(R"({"type":"ui4","value":1250999896491})").GetPtr(), 0x123456789ABull);
    // 9223372036854775813 is 2^63 + 5, above the signed 64-bit range, so it has to land in ullVal
    // as unsigned.
    EXPECT_EQ(FromText(R"({"type":"ui8","value":9223372036854775813})").Value().ullVal, (1ull << 63) + 5);
    // -2147467259 is E_FAIL read as a signed 32-bit number; the variant must hold it as VT_ERROR
    // with that scode.
    CZelVariant error = FromText(R"({"type":"error","value":-2147467259})");
    EXPECT_EQ(error.GetType(), VT_ERROR);
    EXPECT_EQ(error.Value().scode, E_FAIL);
    // This form has no type key, so the string value alone must choose BSTR, and the Korean text
    // must come back byte for byte.
    CZelVariant korean = FromText(json({{"value", kKorean}}).dump());
    EXPECT_EQ(korean.GetType(), VT_BSTR);
    EXPECT_EQ(json(VariantToJson(korean))["value"], kKorean);
}

TEST(VariantJsonTest, TypeFollowsFromValueWhenLeftOut) {
    const struct {
        const char* text;
        VARTYPE type;
    } cases[] = {
        {R"({})", VT_EMPTY},
        {R"({"value":null})", VT_EMPTY},
        {R"({"value":"x"})", VT_BSTR},
        {R"({"value":2147483647})", VT_I4},
        {R"({"value":-2147483648})", VT_I4},
        {R"({"value":2147483648})", VT_I8},
        {R"({"value":-2147483649})", VT_I8},
        {R"({"value":9223372036854775807})", VT_I8},
        {R"({"value":9223372036854775808})", VT_UI8},
    };
    // Each boundary is checked. 2147483647 and -2147483648 fit i4, one past either end becomes i8,
    // and 9223372036854775808, one past i8's maximum, becomes ui8. An absent or null value gives
    // an empty variant.
    for (const auto& c : cases) EXPECT_EQ(FromText(c.text).GetType(), c.type) << c.text;
}

TEST(VariantJsonTest, NestedChildrenWithCaseInsensitiveNames) {
    CZelVariant variant = FromText(R"({"value":1,"children":{
        "Row":{"value":"r","children":{"CELL":{"value":-7},"Empty":{}}},
        "갂A":{"value":"trail byte 0x41 stays"}}})");
    // Lookups ignore case: "row" and "cell" find the children written as "Row" and "CELL".
    EXPECT_EQ(variant.Child("row")->Child("cell")->GetInt(), -7);
    EXPECT_STREQ(variant.Child("ROW")->GetString(), "r");
    EXPECT_TRUE(variant.Child("Row")->HasChild("empty"));
    // The count covers only the direct children, Row and 갂A; grandchildren are not included.
    EXPECT_EQ(variant.GetChildren().GetCount(), 2);

    // Names come out lower-cased; a double-byte character whose second byte
    // looks like an upper-case letter is left whole.
    json expected = {
        {"type", "i4"},
        {"value", 1},
        {"children",
         {{"row",
           {{"type", "bstr"},
            {"value", "r"},
            {"children", {{"cell", {{"type", "i4"}, {"value", -7}}}, {"empty", {{"type", "empty"}}}}}}},
          {"갂a", {{"type", "bstr"}, {"value", "trail byte 0x41 stays"}}}}},
    };
    // On output every node carries an explicit type, the empty child is type "empty" alone, and
    // every name is lower-cased.
    EXPECT_EQ(json(VariantToJson(variant)), expected);

    // Reading into a used variant replaces its children.
    std::string error;
    // The new text names only "other", so the Row child read earlier must be gone afterwards.
    ASSERT_TRUE(JsonToVariant(json::parse(R"({"children":{"other":{}}})"), variant, error)) << error;
    EXPECT_FALSE(variant.HasChild("row"));
    EXPECT_TRUE(variant.HasChild("other"));
}

TEST(VariantJsonTest, WrongFormsAreRejectedWithThePlace) {
    const struct {
        const char* text;
        const char* message;  // part of the expected message
    } cases[] = {
        {R"([1,2])", "$: a variant must be a JSON object"},
        {R"("text")", "$: a variant must be a JSON object"},
        {R"({"children":{"x":5}})", "$.children.x: a variant must be a JSON object"},
        {R"({"type":"i4","value":1,"colour":2})", "$: unknown key \"colour\""},
        {R"({"type":"int","value":1})", "$.type: unknown type \"int\""},
        {R"({"type":4,"value":1})", "$.type: unknown type 4"},
        {R"({"type":"i4","value":2147483648})", "$.value: not a valid i4 value"},
        {R"({"type":"i4","value":-2147483649})", "$.value: not a valid i4 value"},
        {R"({"type":"ui4","value":-1})", "$.value: not a valid ui4 value"},
        {R"({"type":"i8","value":9223372036854775808})", "$.value: not a valid i8 value"},
        {R"({"type":"ui8","value":-1})", "$.value: not a valid ui8 value"},
        {R"({"type":"error","value":2147500037})", "$.value: not a valid error value"},
        {R"({"type":"i4","value":1.5})", "$.value: not a valid i4 value"},
        {R"({"type":"bstr","value":7})", "$.value: not a valid bstr value"},
        {R"({"type":"i4"})", "$: type \"i4\" needs a \"value\""},
        {R"({"type":"empty","value":3})", "$.value: an empty variant has no value"},
        {R"({"value":2.5})", "$.value: cannot tell the type"},
        {R"({"value":true})", "$.value: cannot tell the type"},
        {R"({"children":[]})", "$.children: must be an object"},
        {R"({"children":{"a":{"children":{"b":{"type":"ui4","value":"x"}}}}})",
         "$.children.a.children.b.value: not a valid ui4 value"},
    };
    // The cases include 1.5, which an i4 refuses rather than truncating, and 2147500037, which is
    // E_FAIL read as unsigned and so lies outside the signed error range.
    for (const auto& c : cases) {
        std::string error = RejectionOf(c.text);
        // The expected text is searched with find, so the full message may carry more around it.
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " gave: " << error;
    }
}

}  // namespace

TEST(VariantJsonDepth, RejectsTreesNestedDeeperThanTheLimit) {
    auto nested = [](int levels) {
        nlohmann::json node = {{"value", 1}};
        // Each pass wraps the previous tree as child "c", so nested(n) has n wrappers above the
        // leaf that holds value 1.
        for (int i = 0; i < levels; ++i) node = nlohmann::json{{"children", {{"c", node}}}};
        return node;
    };
    CZelVariant shallow, deep;
    std::string error;
    // A depth of 200 stays below the 256-level limit that the refusal message names.
    EXPECT_TRUE(JsonToVariant(nested(200), shallow, error)) << error;
    EXPECT_FALSE(JsonToVariant(nested(2000), deep, error));
    EXPECT_NE(error.find("nested deeper than 256 levels"), std::string::npos) << error;
}
