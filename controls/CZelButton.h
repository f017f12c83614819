// Skinned push button. A click (press and release of the left button inside
// it, or BM_CLICK) sends BN_CLICKED to the parent. Its face is a picture file
// set by path (SetImage): a strip of cells drawn by the control's image style,
// one per state (normal 0, hover 1, pressed 2, disabled 3; a strip of fewer
// cells shows cell 0 for the missing ones). Without a picture the face is a
// plain raised 3D button, sunken while pressed. The caption is drawn centred
// over the face with the button's font and text colour (grey when disabled).
// The pointer over an enabled button makes it hover until it moves out or
// leaves (WM_MOUSELEAVE, asked for with TrackMouseEvent).
#pragma once

#include "controls/CZelControlWnd.h"
#include "platform/CString.h"
#include "platform/WinUserControls.h"

class CZelButton : public CZelControlWnd {
    DECLARE_DYNAMIC(CZelButton)
public:
    enum class FaceState { Normal, Pressed, Disabled, Hover };
    // The cell of the face picture that shows a state.
    static UINT CellOf(FaceState state);

    CZelButton() = default;

    BOOL Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Takes the picture file at `path` as the button's face and repaints the
    // whole button. FALSE, face unchanged, for a null or empty path.
    BOOL SetImage(LPCSTR path);
    // The path of the face picture ("" while the button has none).
    const CString& GetImagePath() const { return m_imagePath; }
    BOOL HasImage() const { return m_imagePath.IsEmpty() ? FALSE : TRUE; }
    // Which part of the face the button shows now: disabled, else pressed,
    // else hover, else normal.
    FaceState GetFaceState() const;
    BOOL IsHover() const { return m_hover ? TRUE : FALSE; }

    // Clicks the button as the user would; nothing when it is disabled.
    void Click();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    LPCSTR GetControlClassName() const override { return "ZelButton"; }
    void OnClicked() override;
    void OnPaintControl(HDC dc, const RECT& client) override;
    // Check state for BM_GETSTATE (none on a push button).
    virtual WPARAM GetCheckState() const { return BST_UNCHECKED; }
    // The caption's colour now (grey when disabled).
    COLORREF CaptionColor() const;

private:
    void OnMouseMove(LPARAM lParam);
    void SetHover(bool hover);

    CString m_imagePath;
    bool m_hover = false;
};
