// Placing a descriptor's window in its parent: alignment, "#" anchors, and
// arithmetic at the ends of the 32-bit range.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tinyxml.h>

#include "xmlui/XmlDescriptor.h"
#include "xmlui/XmlUISystem.h"

namespace {

struct PlacementCase {
    const char* coord;  // attributes of "COORD"
    DWORD align;
    RECT parent;
    RECT expected;
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << "COORD " << c.coord << ", align " << c.align << ", parent (" << c.parent.left << ", " << c.parent.top
        << ", " << c.parent.right << ", " << c.parent.bottom << ")";
}

RECT Place(const PlacementCase& c) {
    TiXmlDocument document;
    document.Parse((std::string("<COORD ") + c.coord + "/>").c_str());
    XmlDescriptor descriptor;
    descriptor.GetProperty()->m_coord = XmlAnchoredRect::Read(document.RootElement());
    descriptor.GetProperty()->m_align = c.align;
    return XmlUISystem::PlaceInParent(c.parent, descriptor);
}

constexpr DWORD kLeft = 1, kHCenter = 2, kRight = 4, kTop = 8, kVCenter = 16, kBottom = 32;
constexpr RECT k400x300{0, 0, 400, 300};

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, GivesTheExpectedRectangle) {
    const PlacementCase& c = GetParam();
    EXPECT_EQ(Place(c), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Unaligned, Placement,
    ::testing::Values(
        // No anchor: the rectangle as written.
        PlacementCase{R"(x="10" y="20" cx="100" cy="40")", 0, k400x300, {10, 20, 110, 60}},
        // x from the right edge.
        PlacementCase{R"(x="10#" y="0" cx="100" cy="20")", 0, k400x300, {390, 0, 490, 20}},
        // y from the bottom edge.
        PlacementCase{R"(x="0" y="30#" cx="50" cy="20")", 0, k400x300, {0, 270, 50, 290}},
        // The right edge 20 from the parent's right; the bottom edge 10 from its bottom.
        PlacementCase{R"(x="5" y="5" cx="20#" cy="10#")", 0, k400x300, {5, 5, 380, 290}},
        // All four: the window spans from 100 before the right edge to 10 before it.
        PlacementCase{R"(x="100#" y="50#" cx="10#" cy="5#")", 0, k400x300, {300, 250, 390, 295}},
        // Anchors count from the parent's right and bottom, not its width.
        PlacementCase{R"(x="10#" y="10#" cx="5" cy="5")", 0, RECT{100, 50, 300, 150}, {290, 140, 295, 145}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

INSTANTIATE_TEST_SUITE_P(
    Aligned, Placement,
    ::testing::Values(
        PlacementCase{R"(x="7" y="9" cx="100" cy="20")", kHCenter | kBottom, k400x300, {150, 280, 250, 300}},
        PlacementCase{R"(x="7" y="9" cx="100" cy="20")", kLeft | kTop, RECT{10, 20, 400, 300}, {10, 20, 110, 40}},
        PlacementCase{R"(x="7" y="9" cx="100" cy="20")", kRight | kVCenter, k400x300, {300, 140, 400, 160}},
        // A horizontal flag alone keeps y as written.
        PlacementCase{R"(x="7" y="9" cx="100" cy="20")", kRight, k400x300, {300, 9, 400, 29}},
        // The checks run LEFT, TOP, RIGHT, BOTTOM, HCENTER, VCENTER: the later wins.
        PlacementCase{R"(x="7" y="9" cx="100" cy="20")", kLeft | kRight, k400x300, {300, 9, 400, 29}},
        PlacementCase{R"(x="7" y="9" cx="100" cy="20")", kRight | kHCenter | kTop | kVCenter, k400x300,
                      {150, 140, 250, 160}},
        // Anchors are ignored once the window is aligned.
        PlacementCase{R"(x="10#" y="10#" cx="100#" cy="20#")", kLeft | kTop, k400x300, {0, 0, 100, 20}},
        // Halving truncates toward zero, also for a window wider than its parent.
        PlacementCase{R"(x="0" y="0" cx="101" cy="3")", kHCenter | kVCenter, RECT{0, 0, 0, 0}, {-50, -1, 51, 2}},
        PlacementCase{R"(x="0" y="0" cx="10" cy="10")", kHCenter, RECT{0, 0, 15, 0}, {2, 0, 12, 10}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

INSTANTIATE_TEST_SUITE_P(
    RangeEnds, Placement,
    ::testing::Values(
        // Results beyond the 32-bit range are held at its ends.
        PlacementCase{R"(x="2147483646#" y="0" cx="1" cy="1")", 0, RECT{0, 0, -2147483647 - 1, 10},
                      {-2147483647 - 1, 0, -2147483647 - 1, 1}},
        PlacementCase{R"(x="0" y="0" cx="2147483647" cy="1")", kRight, RECT{0, 0, -2147483647 - 1, 10},
                      {-2147483647 - 1, 0, -2147483647 - 1, 1}},
        PlacementCase{R"(x="0" y="0" cx="2147483647#" cy="1")", 0, RECT{0, 0, -2147483647 - 1, 10},
                      {0, 0, -2147483647 - 1, 1}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
