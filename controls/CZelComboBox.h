// Skinned combo box: a list of items (text, text colour, item data) with one
// selected item, and for the editable styles (CBS_SIMPLE, CBS_DROPDOWN) an
// edit field as a child window. The window text is the edit field's text, or
// for CBS_DROPDOWNLIST the selected item's text.
//
// Heights work as on the platform: a drop-down combo box (CBS_DROPDOWN,
// CBS_DROPDOWNLIST) is, closed, as high as its selection field and the
// field's frame; the field is one item high, an item as high as the font's
// characters unless the program sets the heights (CB_SETITEMHEIGHT). The
// height the combo box is created or moved with is its height dropped down
// (CB_GETDROPPEDCONTROLRECT): the drop-down list ends there. A CBS_SIMPLE
// combo box keeps the height it is given.
//
// The standard combo box messages are answered with their usual results
// (CB_ERR for an index out of range). Exact find compares case-sensitively:
// two titles that differ in letter case are two items. When the user changes
// the selection (arrow keys, or a pick in the drop-down list) the parent gets
// CBN_SELCHANGE; typing in the edit field gives CBN_EDITCHANGE. Selections
// and texts set by the program notify nothing.
#pragma once

#include <vector>

#include "controls/CZelComboList.h"
#include "controls/CZelControlWnd.h"
#include "controls/CZelEdit.h"
#include "platform/CString.h"
#include "platform/WinUserControls.h"

class CZelComboBox : public CZelControlWnd {
    DECLARE_DYNAMIC(CZelComboBox)
public:
    // Item colour that stands for the control's text colour.
    static constexpr COLORREF kDefaultColor = 0xFFFFFFFF;
    // Identifier of the edit field, as on the platform.
    static constexpr UINT kEditId = 1001;
    // The frame around the selection field, on each side: a two-pixel edge
    // and a one-pixel gap.
    static constexpr int kFieldEdge = 3;

    CZelComboBox() = default;
    // Destroys the window while the edit field and the list still exist.
    ~CZelComboBox() override;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int GetCount() const { return static_cast<int>(m_items.size()); }
    // Adds at the end (in order with CBS_SORT): the new index.
    int AddString(LPCSTR text, COLORREF color = kDefaultColor);
    // Inserts before `index` (-1: at the end): the new index, or CB_ERR past
    // the end.
    int InsertString(int index, LPCSTR text, COLORREF color = kDefaultColor);
    // The number of items left, or CB_ERR.
    int DeleteString(int index);
    // Empties the list, the selection and the window text.
    void ResetContent();
    // The first item after `start` (-1: from the first item; the search
    // wraps around) whose text equals `text` exactly; CB_ERR when none does.
    int FindStringExact(int start, LPCSTR text) const;

    int GetCurSel() const { return m_selection; }
    // Selects an item and shows its text; -1 or an index out of range clears
    // the selection and gives CB_ERR.
    int SetCurSel(int index);

    // Item text ("" out of range), its length (CB_ERR out of range).
    CString GetLBText(int index) const;
    int GetLBTextLen(int index) const;
    // Item data; CB_ERR out of range.
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    // Item text colour; kDefaultColor out of range.
    COLORREF GetItemColor(int index) const;
    int SetItemColor(int index, COLORREF color);

    // The edit field; null for CBS_DROPDOWNLIST or before creation.
    CZelEdit* GetEditCtrl();
    // Limits the edit field's text; FALSE without an edit field.
    BOOL LimitText(int limit);

    // Height of the selection field (index -1) or of the drop-down list's
    // items (index 0 or more); CB_ERR for another index.
    int GetItemHeight(int index) const;
    // Sets one of those heights (1 to 255 pixels): CB_OKAY, or CB_ERR for
    // another index or height. A closed combo box follows its field.
    int SetItemHeight(int index, int height);
    // The combo box dropped down, in screen coordinates: the window's left,
    // top and right, and the top plus the dropped height.
    void GetDroppedControlRect(LPRECT rect) const;

    // Opens or closes the drop-down list (CBN_DROPDOWN, CBN_CLOSEUP).
    void ShowDropDown(BOOL show = TRUE);
    BOOL GetDroppedState() const;
    // The drop-down list window while it is open, else null.
    CZelComboList* GetDropDownList();

    // An item the user picked in the drop-down list: selects it, closes the
    // list and notifies CBN_SELENDOK, CBN_CLOSEUP and, when the selection
    // changed, CBN_SELCHANGE.
    void PickItem(int index);

    // The colour item `index` is drawn in: its own, or the control's text
    // colour for kDefaultColor.
    COLORREF DrawColorOf(int index) const;
    // Where the arrow button is drawn (empty for CBS_SIMPLE).
    RECT ArrowButtonRect() const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    LPCSTR GetControlClassName() const override { return "ZelComboBox"; }
    void OnClicked() override;
    void OnPaintControl(HDC dc, const RECT& client) override;

private:
    struct Item {
        CString text;
        COLORREF color;
        DWORD_PTR data;
    };

    bool HasEditStyle() const;
    bool HasDropDownStyle() const;
    // Character height of a font plus a pixel above and below.
    static int MeasureItemHeight(HFONT font);
    // Height of the closed combo box: the selection field and its frame.
    int ClosedHeight() const;
    // Sizes a drop-down combo box to its closed height and lays out the
    // edit field again.
    void FitClosedHeight();
    // The edit field fills the selection field, left of the arrow button
    // (CBS_DROPDOWN: a square one).
    RECT EditFieldRect() const;
    void LayoutEditField();
    // A new size for a drop-down combo box sets its dropped height; the
    // window keeps its closed height.
    void OnWindowPosChanging(WINDOWPOS* pos);
    bool IsValidIndex(int index) const { return index >= 0 && index < GetCount(); }
    int SortedPosition(LPCSTR text) const;
    // Shows the selected item's text as the window text.
    void ShowSelectionText();
    void MoveSelection(int step);
    LRESULT OnChildCommand(WPARAM wParam, LPARAM lParam);
    BOOL CreateEditField();
    LRESULT TextMessage(UINT message, WPARAM wParam, LPARAM lParam);

    std::vector<Item> m_items;
    int m_selection = -1;
    CZelEdit m_edit;
    CZelComboList m_list;
    bool m_showingText = false;  // the program is setting the edit field's text
    int m_droppedHeight = 0;
    int m_fontItemHeight = 0;   // from the current font
    int m_fieldHeight = 0;      // set by the program; 0: the font's
    int m_listItemHeight = 0;   // likewise
};
