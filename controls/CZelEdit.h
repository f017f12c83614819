// Skinned single-line edit control. Its text is the window text; typing
// (WM_CHAR) appends at the end or, with backspace, removes the last character
// (a double-byte character of code page 949 as a whole), held to the text
// limit (EM_LIMITTEXT; EN_MAXTEXT when a character does not fit). Every change
// of the text, typed or set, sends EN_CHANGE to the parent; ES_READONLY
// refuses typing and ES_NUMBER refuses anything but digits.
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

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    LPCSTR GetControlClassName() const override { return "ZelEdit"; }
    void OnPaintControl(HDC dc, const RECT& client) override;

private:
    void OnChar(BYTE ch);
    void Backspace();
    // Appends typed bytes (one character) when they fit the limit.
    void Append(const char* bytes, int length);
    void ReplaceText(const CString& text);
    bool AcceptsTyping(BYTE ch) const;

    UINT m_limit = kDefaultLimit;
    bool m_modified = false;
    BYTE m_leadByte = 0;  // first byte of a double-byte character being typed
    HWND m_arrowKeyTarget = nullptr;
};
