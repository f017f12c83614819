// Money amounts written with Korean number words in code page 949, such as
// 1억5천만원 (150000000) or 500만 (5000000), turned back into their number.
//
// The text is a run of groups, each ending with a unit word (원 냥 골 환 = 1,
// 만 = 10^4, 억 = 10^8, 조 = 10^12, 경 = 10^16). Inside a group, ASCII digits
// and the multiplier words 십 (10), 백 (100) and 천 (1000) give the group's
// number: a multiplier multiplies the digits in front of it (1 when there are
// none, so 천만 is 1000 x 10^4) and digits directly before the unit word are
// added as they stand (3천5만 is 3005 x 10^4). The amount is the sum of each
// group's number times its unit. Characters after the last unit word form no
// group (1234 alone is 0); a unit word alone contributes 0. Any other
// character (a space, a comma, a stray byte) is skipped, so "1,000원" is
// 1000 and "1억 5천만원" is 150000000.
//
// A text holding a sign ('+' or '-') or a decimal point ('.') anywhere is
// refused as 0: reading "-5만" as 50000 or "1.5억" as 1500000000 would be a
// wrong amount, and money amounts are never negative.
//
// Amounts saturate: an amount beyond 2^64 - 1 (2000경, a run of 20 digits)
// comes out as 2^64 - 1, never as a wrapped smaller amount.
#pragma once

#include "platform/WinTypes.h"

// The text up to its terminating zero; null gives 0.
ULONGLONG ParseMoneyText(const char* text);
// Exactly `length` bytes; a zero byte is a character like any other.
ULONGLONG ParseMoneyText(const char* text, int length);

// An amount as a signed 64-bit value (a VT_I8, a user's money): amounts
// beyond 2^63 - 1 (1000경 and up) saturate at 2^63 - 1 instead of turning
// negative.
LONGLONG MoneyAmountToInt64(ULONGLONG amount);
