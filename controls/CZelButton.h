// Skinned push button. A click (press and release of the left button inside
// it, or BM_CLICK) sends BN_CLICKED to the parent. Its face is a picture file
// set by path (SetImage); the face shows the button's state (normal, pressed,
// disabled) and the caption is drawn over it with the button's font.
#pragma once

#include "controls/CZelControlWnd.h"
#include "platform/CString.h"
#include "platform/WinUserControls.h"

class CZelButton : public CZelControlWnd {
    DECLARE_DYNAMIC(CZelButton)
public:
    enum class FaceState { Normal, Pressed, Disabled };

    CZelButton() = default;

    BOOL Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Takes the picture file at `path` as the button's face and repaints the
    // whole button. FALSE, face unchanged, for a null or empty path.
    BOOL SetImage(LPCSTR path);
    // The path of the face picture ("" while the button has none).
    const CString& GetImagePath() const { return m_imagePath; }
    BOOL HasImage() const { return m_imagePath.IsEmpty() ? FALSE : TRUE; }
    // Which part of the face the button shows now.
    FaceState GetFaceState() const;

    // Clicks the button as the user would; nothing when it is disabled.
    void Click();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    LPCSTR GetControlClassName() const override { return "ZelButton"; }
    void OnClicked() override;
    void OnPaintControl(HDC dc, const RECT& client) override;
    // Check state for BM_GETSTATE (none on a push button).
    virtual WPARAM GetCheckState() const { return BST_UNCHECKED; }

private:
    CString m_imagePath;
};
