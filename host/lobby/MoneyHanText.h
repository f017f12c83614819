// Money amounts written out with Korean unit words in code page 949, the
// text the host shows for a user's money: groups of four digits ended by
// 경 (10^16), 조 (10^12), 억 (10^8) and 만 (10^4), then the ones and 원, as in
// 1억5000만원. Groups that are 0 are left out; 0 is 0원.
//
// It is the inverse of ParseMoneyText: ParseMoneyText(MoneyHanText(n)) == n
// for every amount when all groups are shown. With `groups` > 0 only that
// many of the highest non-zero groups are written (the rest is cut off, so
// 150001234 with 2 groups is 1억5000만원).
#pragma once

#include "platform/CString.h"

CString MoneyHanText(ULONGLONG amount, int groups = 0);
