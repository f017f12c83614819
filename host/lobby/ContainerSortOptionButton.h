// Host element of the room list's sort buttons: "GetSortToggleToIndex"
// answers which sort kind each column's button sorts by, as the output's
// children keyed by column ("0" to "5"); result 0.
#pragma once

#include "action/ActionElementImpl.h"

class ContainerSortOptionButton : public ActionElementImpl<ContainerSortOptionButton> {
public:
    static constexpr const char* kElementName = "ContainerSortOptionButton";
    // Sort kind of the button over each column: entry-money limit, title,
    // betting amount, option priority, players, entry money for the user.
    static constexpr LONG kColumnKinds[] = {3, 5, 0, 4, 6, 2};

    ContainerSortOptionButton();

    LONG GetSortToggleToIndex(CZelVariant* in, CZelVariant* out);
};
