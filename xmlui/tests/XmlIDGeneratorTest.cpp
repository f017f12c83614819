// Control identifiers handed out by full dotted name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xmlui/XmlIDGenerator.h"

namespace {

// FindID only looks up and gives 0 for a name never assigned, while GetID assigns on first request
// and then keeps returning the same number, so numbering starts at 16385 and goes up by one for
// each new name.
TEST(XmlIDGenerator, AssignsFromSixteenThreeEightyFiveInOrderOfFirstRequest) {
    XmlIDGenerator ids;
    EXPECT_EQ(ids.FindID("MainWindow"), 0u);
    EXPECT_EQ(ids.GetID("MainWindow"), 16385u);
    EXPECT_EQ(ids.GetID("MainWindow"), 16385u);
    EXPECT_EQ(ids.GetID("MainWindow.wndGameTalkView"), 16386u);
    EXPECT_EQ(ids.FindID("MainWindow"), 16385u);
    EXPECT_EQ(ids.FindID("MainWindow.wndGameTalkView"), 16386u);
}

// Null gives 0 from both calls, and the later GetID still receives 16385, so neither a failed
// lookup nor a null name advances the counter.
TEST(XmlIDGenerator, FindNeverAssignsAndNullHasNoIdentifier) {
    XmlIDGenerator ids;
    EXPECT_EQ(ids.FindID("Menu.itemExit"), 0u);
    EXPECT_EQ(ids.FindID(nullptr), 0u);
    EXPECT_EQ(ids.GetID(nullptr), 0u);
    // Neither the lookups nor the null name used up an identifier.
    EXPECT_EQ(ids.GetID("Menu.itemExit"), 16385u);
}

// Names are compared exactly and in full, so three spellings of one button get three consecutive
// identifiers.
TEST(XmlIDGenerator, NamesAreCaseSensitiveAndWhole) {
    XmlIDGenerator ids;
    UINT full = ids.GetID("Dialog.btnOK");
    UINT lower = ids.GetID("dialog.btnok");
    UINT leaf = ids.GetID("btnOK");
    EXPECT_EQ(full, 16385u);
    EXPECT_EQ(lower, 16386u);
    EXPECT_EQ(leaf, 16387u);
    EXPECT_EQ(ids.FindID("Dialog.btnOK"), full);
}

// A thousand names get 16385 through 17384 in request order, and each lookup afterwards still
// returns its own number.
TEST(XmlIDGenerator, ManyMoreNamesThanBucketsKeepDistinctStableIdentifiers) {
    XmlIDGenerator ids;
    std::vector<std::string> names;
    for (int i = 0; i < 1000; ++i) names.push_back("MainWindow.ctrl" + std::to_string(i));
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(ids.GetID(names[i].c_str()), 16385u + i);
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(ids.FindID(names[i].c_str()), 16385u + i);
}

// A locally constructed generator shares nothing with the single instance, which starts its own
// count at 16385; after Release, PeekInstance reports that no instance exists.
TEST(XmlIDGenerator, EachInstanceCountsOnItsOwnAndTheSingleInstanceIsReleased) {
    XmlIDGenerator own;
    own.GetID("A");
    XmlIDGenerator* shared = XmlIDGenerator::GetInstance();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->FindID("A"), 0u);
    EXPECT_EQ(shared->GetID("B"), 16385u);
    XmlIDGenerator::Release();
    EXPECT_EQ(XmlIDGenerator::PeekInstance(), nullptr);
}

}  // namespace
