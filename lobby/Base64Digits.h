// A number written in base-64 digits, as the lobby's link codes carry server
// serials: the digit alphabet "A".."Z", "a".."z", "0".."9", "+", "/" (digit
// value 0 is 'A', 63 is '/'), most significant digit first, as many digits
// as the value needs, then padded on the left with 'A' up to `width`.
// A negative value gives the empty text.
//
//     Base64Digits(5, 3)      "AAF"
//     Base64Digits(4095, 3)   "A//"
//     Base64Digits(262144, 3) "BAAA"
#pragma once

#include "platform/CString.h"

CString Base64Digits(LONG value, int width);
