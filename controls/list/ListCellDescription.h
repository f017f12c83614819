// Elements from cell descriptions: the keyed variants a row formatter hands
// the list control, one per cell element. How each key lands on the
// element:
//
// | key           | kind  | element member                                            |
// |---------------|-------|-----------------------------------------------------------|
// | type          | text  | the class: LCTYPE_TEXT text, LCTYPE_IMAGE image,          |
// |               |       | LCTYPE_LINK link, LCTYPE_BTNIMAGE button image,           |
// |               |       | LCTYPE_CHKIMAGE check image, LCTYPE_PICTURE picture,      |
// |               |       | LCTYPE_WINDOW plain window, LCTYPE_COMBOBOX combo box,    |
// |               |       | LCTYPE_CHECKBOX check box, LCTYPE_BUTTON button; an       |
// |               |       | unknown or missing name makes no element                  |
// | column        | I4    | the cell's column (not a member; 0 when absent)           |
// | align         | text  | m_align: LCA_* names joined by "|" (absent: LEFT|VCENTER) |
// | HAlignValue   | I4    | m_hMargin (LCA_LEFTMARGIN / LCA_RIGHTMARGIN offset)       |
// | image         | I4    | image: m_image; button and check image: m_image and the   |
// |               |       | current image m_current                                   |
// | baseimage     | I4    | button and check image: m_base (absent: the image)        |
// | size.cx / .cy | I4    | button and check image, window elements: m_width and      |
// |               |       | m_height (an image element's size is its image list's)    |
// | text          | text  | text and link: SetText (at most 1023 characters)          |
// | font          | keyed | text and link: height, facename, weight, italic,          |
// |               |       | underline, strikeout as a LOGFONT, the shared font of the |
// |               |       | font cache (SetFont)                                      |
// | zelfont       | keyed | text and link: the drawing part's GDI+ font, face         |
// |               |       | ZELFONT_NAME, height -ZELFONT_SIZE * 96 / 72 (rounded),   |
// |               |       | weight, style from `font`; ZELFONT_FILENAME is not read   |
// |               |       | (the platform's faces stand for every file); no face      |
// |               |       | name: no GDI+ font                                        |
// | zelfontsize   | I4    | the size in points that replaces ZELFONT_SIZE; without a  |
// |               |       | GDI+ font it sets the plain font's height instead         |
// | bkmode        | I4    | text and link: m_bkMode                                   |
// | colors.text   | UI4   | text and link: m_textColor (COLORREF)                     |
// | colors.highlighttext | UI4 | text and link: m_highlightTextColor, its colour on a  |
// |               |       | selected row                                              |
//
// Keys a kind has no member for are ignored.
#pragma once

#include "controls/list/LCELEMENT.h"

class CZelVariant;

// The kind of an LCTYPE_* name, -1 for an unknown or null name.
int ListElementTypeFromName(const char* name);
// The OR of the LCA_* names of a "|"-separated list (blanks around names are
// ignored, unknown names add nothing).
DWORD ListElementAlignFromNames(const char* names);
// A new element of a kind (LCTYPE_* value), or null for an unknown kind.
LCELEMENT* CreateListElement(int type);
// A new element from one cell description and, in `column`, its column;
// null when the description names no known kind.
LCELEMENT* CreateListElementFromCell(CZelVariant& cell, int* column);
