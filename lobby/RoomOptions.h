// The parsed game options of one room: the host's parse of a room's option
// text ("GM=1|AM=3|..."), one child per keyword, and the reads the room list
// makes of it. Reads never add a child: the number of options decides
// whether a row can be built, and variants owned by the host (its sort
// parameters, its room collection) must not grow while they are read.
#pragma once

#include "action/CZelVariant.h"

class RoomOptions {
public:
    // The child of that name, or null; never creates one.
    static CZelVariant* FindChild(CZelVariant* parent, const char* name);
    // The child's value read as a number: decimal text, clamped to 32 bits;
    // 0 when the child is absent or empty.
    static LONG NumberOf(CZelVariant* parent, const char* name);

    // Replaces the options by the host's parse of `optionText`
    // (ContainerGameOptionConfig / "ParseGameOption"). A parse that fails
    // leaves no options.
    void Parse(const char* optionText);
    void Clear();

    INT_PTR Count() const { return m_options.GetChildren().GetCount(); }
    CZelVariant* Find(const char* keyword) { return FindChild(&m_options, keyword); }
    LONG Number(const char* keyword) { return NumberOf(&m_options, keyword); }
    // A copy of the option, empty when absent.
    CZelVariant Copy(const char* keyword);

    CZelVariant& Variant() { return m_options; }
    const CZelVariant& Variant() const { return m_options; }

private:
    CZelVariant m_options;
};
