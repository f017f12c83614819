// A text of at most kMaxText characters (code page 949) in a shared font of
// the module's font cache, with its text colour, background colour and
// background mode. With a GDI+ font in its drawing part the wide text is
// drawn through GDI+ instead.
#pragma once

#include "controls/list/CZelDrawText.h"
#include "controls/list/LCELEMENT.h"

class LCTEXTELEMENT : public LCELEMENT, public CZelDrawText {
public:
    static constexpr int kMaxText = 1023;

    LCTEXTELEMENT() : LCTEXTELEMENT(LCTYPE_TEXT) {}
    ~LCTEXTELEMENT() override;

    LCELEMENT* Clone() const override { return CloneAs(*this); }
    // The text's extent in the element's font.
    SIZE GetSize(HDC dc, const CZelListCtrl* list) const override;
    void Draw(HDC dc, const RECT& cell, COLORREF colorOverride, const CZelListCtrl* list) override;
    void Assign(const LCELEMENT& other) override;

    // Keeps the first kMaxText characters (null: empty) and their wide copy.
    void SetText(const char* text);
    const char* GetText() const { return m_text; }
    // Takes the cache's font for `logFont` in place of the current one.
    BOOL SetFont(const LOGFONT& logFont);
    HFONT GetFont() const { return m_font; }
    const LOGFONT& GetLogFont() const { return m_logFont; }

    char m_text[kMaxText + 1] = {};
    COLORREF m_textColor = RGB(0, 0, 0);
    COLORREF m_bkColor = RGB(255, 255, 255);
    int m_bkMode = 1;  // TRANSPARENT

protected:
    explicit LCTEXTELEMENT(int type);

private:
    LOGFONT m_logFont{};
    HFONT m_font = nullptr;  // shared, from the font cache

public:
    // Text colour on a selected row (kNoColor: the list's highlight text).
    COLORREF m_highlightTextColor = kNoColor;
};
