// Skinned single-line edit control. Its text is the window text; typing
// (WM_CHAR) replaces the selection, or inserts at the caret, and backspace
// removes the selection or the character before the caret (a double-byte
// character of code page 949 as a whole), held to the text limit
// (EM_LIMITTEXT; EN_MAXTEXT when a character does not fit). Every change of
// the text, typed or set, sends EN_CHANGE to the parent; ES_READONLY refuses
// typing and ES_NUMBER refuses anything but digits.
//
// The selection runs between an anchor and the caret (byte offsets; a
// double-byte character partly inside is selected whole): EM_SETSEL sets
// them (start -1 removes the selection, end -1 is the end of the text),
// EM_GETSEL reads them, EM_REPLACESEL replaces the selection. Text set as a
// whole puts the caret at its end, so typing goes on after it.
//
// Face: a white field, the text kMargin pixels in from the side of its
// alignment and centred in height, the selection on the highlight colour in
// the highlight text colour, and while the control has the focus a one-pixel
// caret line as high as the font at the caret.
#pragma once

#include "controls/CZelControlWnd.h"
#include "platform/CString.h"
#include "platform/WinUserControls.h"

class CZelEdit : public CZelControlWnd {
    DECLARE_DYNAMIC(CZelEdit)
public:
    // The limit of a new control, as on the platform.
    static constexpr UINT kDefaultLimit = 30000;
    // What a limit of 0 stands for.
    static constexpr UINT kMaximumLimit = 0x7FFFFFFE;

    CZelEdit() = default;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Longest text (in bytes) that typing may produce; 0 sets the maximum.
    // Text set as a whole is not cut.
    void SetLimitText(UINT limit);
    UINT GetLimitText() const { return m_limit; }
    BOOL GetModify() const { return m_modified ? TRUE : FALSE; }
    // Where the up and down arrow keys go (the combo box of an edit field
    // that belongs to one); null keeps them.
    void SetArrowKeyTarget(HWND target) { m_arrowKeyTarget = target; }
    void SetModify(BOOL modified) { m_modified = modified != FALSE; }

    static constexpr int kMargin = 2;

    // Selects bytes [start, end) (see above).
    void SetSel(int start, int end);
    // The selection's first and last-plus-one byte offsets.
    void GetSel(int& start, int& end) const;
    int GetCaret() const { return m_caret; }
    // Replaces the selection with `text` (not held to the limit).
    void ReplaceSel(LPCSTR text);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    LPCSTR GetControlClassName() const override { return "ZelEdit"; }
    void OnPaintControl(HDC dc, const RECT& client) override;

private:
    void OnChar(BYTE ch);
    void Backspace();
    // Types bytes (one character) over the selection when they fit the limit.
    void Type(const char* bytes, int length);
    // Stores a typed change: the text and the caret after it.
    void ReplaceText(const CString& text, int caret);
    // The text as shown (masked for ES_PASSWORD) and where a byte offset of
    // the text falls in it.
    CString DisplayText(const CString& text) const;
    int DisplayOffset(const CString& text, int offset) const;
    // The offset moved back to the start of the character it falls in.
    static int CharStart(const CString& text, int offset);
    bool AcceptsTyping(BYTE ch) const;

    UINT m_limit = kDefaultLimit;
    bool m_modified = false;
    BYTE m_leadByte = 0;  // first byte of a double-byte character being typed
    HWND m_arrowKeyTarget = nullptr;
    int m_anchor = 0;
    int m_caret = 0;
};
