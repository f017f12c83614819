// Host element of money amounts.
// "GetMoney": the output's value is the signed-in user's money (VT_I8);
// result 0.
// "GetMoneyHanText": the output's value is an amount written with Korean
// unit words (MoneyHanText), the inverse of ParseMoneyText. The amount is
// the money of the user whose base record "UBI" addresses, else the number
// "MONEY", else the signed-in user's; "cut" (optional) keeps only that many
// of the highest unit groups. Result 0; E_INVALIDARG for a "UBI" that is no
// user's record or a negative "MONEY".
#pragma once

#include "action/ActionElementImpl.h"

class ContainerMoneyFormat : public ActionElementImpl<ContainerMoneyFormat> {
public:
    static constexpr const char* kElementName = "ContainerMoneyFormat";

    ContainerMoneyFormat();

    LONG GetMoney(CZelVariant* in, CZelVariant* out);
    LONG GetMoneyHanText(CZelVariant* in, CZelVariant* out);
};
