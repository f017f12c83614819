// Room title texts of the make-room dialog (8-bit text in code page 949):
// the blank check, the cut of a long favourite title, and which list item
// to pick as the initial title or as the talk filter's suggestion.
#pragma once

#include "platform/CString.h"

// The suggestion offered when the title box has no items: "오로지 매너겜~".
extern const char* const kDefaultRoomTitleSuggestion;

// A favourite title longer than this many bytes is cut before it is
// inserted into the title box.
constexpr int kFavoriteTitleBytes = 15;

// True when nothing is left after removing every blank, every full-width
// blank (0xA1 0xA1) and every tab. A null text is blank.
bool IsBlankRoomTitle(const char* title);

// The title's first `maxBytes` bytes, cut before a double-byte character
// that would not fit whole.
CString CutRoomTitle(const char* title, int maxBytes = kFavoriteTitleBytes);

// The item selected when there is no favourite title: tick mod (n - 1) for
// more than one item (the last item is never picked), 0 for one, -1 (none)
// for an empty list.
int InitialTitleIndex(DWORD tick, int itemCount);

// The item whose text is offered as the suggestion: tick mod n, where 0 is
// taken as 1; -1 (the default suggestion is used) for an empty list, and for
// a list of one item, where item 1 does not exist.
int SuggestionIndex(DWORD tick, int itemCount);
