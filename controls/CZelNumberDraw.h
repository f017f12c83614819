// Drawn number: the window text holds the digits (an optional sign first);
// they are drawn with a comma between groups of three digits ("-1234567"
// shows "-1,234,567"), placed by NDA_* / TDA_* alignment bits, right and
// vertically centred unless set otherwise. A text that is not a number is
// drawn as it stands.
#pragma once

#include "controls/CZelTextDraw.h"

class CZelNumberDraw : public CZelTextDraw {
    DECLARE_DYNAMIC(CZelNumberDraw)
public:
    CZelNumberDraw() : CZelTextDraw(NDA_RIGHT | NDA_VCENTER) {}

    // Shows `number`.
    void SetNumber(long long number);
    // Whether commas group the digits (on by default).
    void SetGrouping(bool grouping);
    bool GetGrouping() const { return m_grouping; }

    // `text` as the control draws it.
    static CString Format(const char* text, bool grouping = true);

protected:
    LPCSTR GetControlClassName() const override { return "ZelNumberDraw"; }
    CString GetDrawnText() const override;

private:
    bool m_grouping = true;
};
