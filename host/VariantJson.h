// The JSON form of a CZelVariant, used by tetrad-host for input and output:
//
//     {"type": "i4", "value": 7, "children": {"name": {...}, ...}}
//
// "type" is one of "empty", "i4", "ui4", "i8", "ui8", "bstr", "error".
// "value" is a number for the numeric types and "error" (its status code),
// UTF-8 text for "bstr", and absent for "empty". "children" maps child names
// to variants of the same form. On input "type" may be left out when it
// follows from "value" (text: bstr; an integer: i4 if it fits, else i8 or
// ui8; no value: empty), and "children" may be left out when there are none.
// Output always names the type and omits "children" when there are none.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "action/CZelVariant.h"

// Fields come out in the order type, value, children; children by name.
nlohmann::ordered_json VariantToJson(CZelVariant& variant);

// Fills `variant` from its JSON form; false with a message naming the
// offending place ("$.children.name.value ...") when the form is wrong.
bool JsonToVariant(const nlohmann::json& json, CZelVariant& variant, std::string& error);
