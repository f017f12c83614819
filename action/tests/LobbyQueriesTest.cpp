// The membership code and the lobby identity, answered by stand-ins for the
// host's elements.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "action/CallElement.h"
#include "action/LobbyQueries.h"
#include "action/YesNoAnswer.h"
#include "action/tests/InProcessDirectory.h"

namespace {

// Maps an item name to the result its method answers. Items not listed answer 0.
std::map<std::string, LONG> g_itemAnswers;
// Records each item asked, in order, so a test can count how many questions came before the
// answer.
std::vector<std::string> g_itemQuestions;

class ContainerItemFormat : public ActionElementImpl<ContainerItemFormat> {
public:
    static constexpr const char* kElementName = "ContainerItemFormat";
    ContainerItemFormat() {
        RegisterMethod("HaveItemSaffron", &ContainerItemFormat::Saffron);
        RegisterMethod("HaveItemJuniper", &ContainerItemFormat::Juniper);
        RegisterMethod("HaveItemVerbena", &ContainerItemFormat::Verbena);
        RegisterMethod("HaveItemSprig", &ContainerItemFormat::Sprig);
        // The membership cases show the methods are asked in this order: Saffron, Juniper,
        // Verbena, Sprig, Amaranth.
        RegisterMethod("HaveItemAmaranth", &ContainerItemFormat::Amaranth);
    }
    LONG Saffron(CZelVariant*, CZelVariant*) { return Answer("Saffron"); }
    LONG Juniper(CZelVariant*, CZelVariant*) { return Answer("Juniper"); }
    LONG Verbena(CZelVariant*, CZelVariant*) { return Answer("Verbena"); }
    LONG Sprig(CZelVariant*, CZelVariant*) { return Answer("Sprig"); }
    LONG Amaranth(CZelVariant*, CZelVariant*) { return Answer("Amaranth"); }

private:
    static LONG Answer(const char* item) {
        g_itemQuestions.push_back(item);
        auto it = g_itemAnswers.find(item);
        return it == g_itemAnswers.end() ? 0 : it->second;
    }
};

// Host records whose addresses the info elements answer; null answers none.
CZelVariant* g_networkRecord = nullptr;
CZelVariant* g_userRecord = nullptr;

class ContainerNetworkInfo : public ActionElementImpl<ContainerNetworkInfo> {
public:
    static constexpr const char* kElementName = "ContainerNetworkInfo";
    ContainerNetworkInfo() { RegisterMethod("GetCHSInfo", &ContainerNetworkInfo::GetCHSInfo); }
    // A null record answers 0 through AnswerAddress, and the identity tests expect that 0 to mean
    // there is no record.
    LONG GetCHSInfo(CZelVariant*, CZelVariant* out) { return AnswerAddress(out, g_networkRecord); }
};

class ContainerUserInfo : public ActionElementImpl<ContainerUserInfo> {
public:
    static constexpr const char* kElementName = "ContainerUserInfo";
    ContainerUserInfo() { RegisterMethod("GetMyInfo", &ContainerUserInfo::GetMyInfo); }
    LONG GetMyInfo(CZelVariant*, CZelVariant* out) { return AnswerAddress(out, g_userRecord); }
};

class ContainerLevelFormat : public ActionElementImpl<ContainerLevelFormat> {
public:
    static constexpr const char* kElementName = "ContainerLevelFormat";
    ContainerLevelFormat() { RegisterMethod("GetMyLevel", &ContainerLevelFormat::GetMyLevel); }
    // Returns 0 but writes the text "33" into the output, and the identity test expects a level of
    // 33. The level therefore comes from the output text, not from the result.
    LONG GetMyLevel(CZelVariant*, CZelVariant* out) {
        if (out != nullptr) out->SetString("33");
        return 0;
    }
};

class LobbyQueriesTest : public InProcessDirectory {
protected:
    void SetUp() override {
        InProcessDirectory::SetUp();
        g_itemAnswers.clear();
        g_itemQuestions.clear();
        // SSN is stored as text and CSN as a number. The identity test expects 17 and 5, so both
        // forms are read as integers.
        m_network.Child("SSN")->SetString("17");
        m_network.Child("CSN")->SetNumber(5);
        m_user.Child("USN")->SetPtr(kUserSerial);
        g_networkRecord = &m_network;
        g_userRecord = &m_user;
    }
    void TearDown() override {
        InProcessDirectory::TearDown();
        // Cleared after the factory is released, because they point at fixture members that are
        // destroyed with the fixture.
        g_networkRecord = nullptr;
        g_userRecord = nullptr;
    }

    void OfferIdentityElements() {
        Offer<ContainerNetworkInfo>();
        Offer<ContainerUserInfo>();
        Offer<ContainerLevelFormat>();
    }

    static LobbyIdentity Sentinel() {
        // Fills every field with a value the host records here never produce, so ExpectSentinel
        // detects any field the call wrote.
        LobbyIdentity identity;
        identity.serverSerial = -1;
        identity.userSerial = 0xDEAD;
        identity.reserved = "untouched";
        identity.channelSerial = -2;
        identity.level = -3;
        return identity;
    }
    static void ExpectSentinel(const LobbyIdentity& identity) {
        EXPECT_EQ(identity.serverSerial, -1);
        EXPECT_EQ(identity.userSerial, 0xDEADu);
        EXPECT_EQ(std::string(identity.reserved), "untouched");
        EXPECT_EQ(identity.channelSerial, -2);
        EXPECT_EQ(identity.level, -3);
    }

    // High word 5 and low word 0x1234, so a userSerial cut to 32 bits would not compare equal.
    static constexpr ULONG_PTR kUserSerial = (ULONG_PTR{0x5} << 32) | 0x1234u;
    CZelVariant m_network;
    CZelVariant m_user;
};

struct MembershipCase {
    std::map<std::string, LONG> answers;
    const char* code;
    size_t questions;  // methods asked before the answer was known
};

TEST_F(LobbyQueriesTest, MembershipIsTheFirstItemAnsweredYes) {
    Offer<ContainerItemFormat>();
    const MembershipCase cases[] = {
        {{}, "NR", 5},
        {{{"Saffron", 1}, {"Amaranth", 1}}, "SA", 1},
        {{{"Juniper", 1}}, "JU", 2},
        {{{"Verbena", 2}, {"Sprig", 1}}, "VE", 3},
        {{{"Sprig", 1}}, "SP", 4},
        {{{"Amaranth", 7}}, "QL", 5},
        // Any non-zero result is a yes, negative ones and error codes
        // included; only "no such element or method" is a no.
        {{{"Saffron", -1}}, "SA", 1},
        {{{"Saffron", E_NOTIMPL}, {"Juniper", E_FAIL}, {"Sprig", 1}}, "JU", 2},
        {{{"Saffron", E_NOTIMPL}, {"Juniper", E_NOTIMPL}, {"Verbena", E_ABORT}}, "VE", 3},
        {{{"Saffron", E_NOTIMPL}, {"Juniper", E_NOTIMPL}, {"Verbena", E_NOTIMPL}, {"Sprig", E_NOTIMPL},
          {"Amaranth", E_NOTIMPL}},
         "NR", 5},
    };
    for (const MembershipCase& c : cases) {
        SCOPED_TRACE(c.code);
        // Replaces the answers for this case only. Clearing the questions next keeps the counts
        // from adding up across cases.
        g_itemAnswers = c.answers;
        g_itemQuestions.clear();
        EXPECT_EQ(std::string(GetMembershipCode()), c.code);
        // Questions stop at the first yes. For example, with Verbena 2 and Sprig 1: Saffron 0,
        // Juniper 0, then Verbena yes gives "VE" after 3 questions.
        EXPECT_EQ(g_itemQuestions.size(), c.questions);
    }
}

// A host without the item element answers every question with E_NOTIMPL;
// that is no membership, not the first one. A module no host connected
// answers 0. A directory without a module table answers E_FAIL, an error
// code that reads as yes like any other.
TEST_F(LobbyQueriesTest, MembershipWithoutItemElementOrHost) {
    EXPECT_EQ(std::string(GetMembershipCode()), "NR");
    m_manager.m_table = nullptr;
    // The table is removed before the directory, so E_FAIL is seen while a host is still
    // connected.
    EXPECT_EQ(std::string(GetMembershipCode()), "SA");
    m_factory->SetModuleDirectory(nullptr);
    EXPECT_EQ(std::string(GetMembershipCode()), "NR");
}

TEST(YesNoAnswer, NonZeroIsYesExceptNoSuchElementOrMethod) {
    // INT32_MIN and E_FAIL count as yes too; only 0 and E_NOTIMPL are no.
    for (LONG yes : {LONG{1}, LONG{-1}, LONG{2}, LONG{6}, E_FAIL, E_ABORT, LONG{INT32_MIN}})
        EXPECT_TRUE(IsYesAnswer(yes)) << yes;
    EXPECT_FALSE(IsYesAnswer(0));
    EXPECT_FALSE(IsYesAnswer(E_NOTIMPL));
}

TEST_F(LobbyQueriesTest, IdentityIsReadFromTheHostRecords) {
    OfferIdentityElements();
    LobbyIdentity identity = Sentinel();
    ASSERT_TRUE(GetMyLobbyIdentity(identity));
    EXPECT_EQ(identity.serverSerial, 17);
    EXPECT_EQ(identity.userSerial, kUserSerial);
    // On success the reserved text set by Sentinel as "untouched" is left empty.
    EXPECT_TRUE(identity.reserved.IsEmpty());
    EXPECT_EQ(identity.channelSerial, 5);
    EXPECT_EQ(identity.level, 33);
}

TEST_F(LobbyQueriesTest, UserSerialIsTheRawDataWordWhateverItsType) {
    OfferIdentityElements();
    // USN set as a plain number is still read into userSerial.
    m_user.Child("USN")->SetNumber(4321);
    LobbyIdentity identity;
    ASSERT_TRUE(GetMyLobbyIdentity(identity));
    EXPECT_EQ(identity.userSerial, 4321u);
}

TEST_F(LobbyQueriesTest, MissingLevelReadsZero) {
    Offer<ContainerNetworkInfo>();
    Offer<ContainerUserInfo>();
    LobbyIdentity identity = Sentinel();
    ASSERT_TRUE(GetMyLobbyIdentity(identity));
    // Without ContainerLevelFormat, the level becomes 0 instead of keeping -3, and the call still
    // succeeds.
    EXPECT_EQ(identity.level, 0);
    EXPECT_EQ(identity.serverSerial, 17);
}

TEST_F(LobbyQueriesTest, WithoutEitherRecordTheIdentityIsLeftUnchanged) {
    OfferIdentityElements();
    struct {
        const char* what;
        bool network, user, connected;
    } cases[] = {
        {"no channel record", false, true, true},
        {"no user record", true, false, true},
        {"not connected", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_networkRecord = c.network ? &m_network : nullptr;
        g_userRecord = c.user ? &m_user : nullptr;
        // Reconnects or disconnects the directory for each case, since the previous case may have
        // left it disconnected.
        m_factory->SetModuleDirectory(c.connected ? &m_manager : nullptr);
        LobbyIdentity identity = Sentinel();
        EXPECT_FALSE(GetMyLobbyIdentity(identity));
        ExpectSentinel(identity);
    }
}

TEST_F(LobbyQueriesTest, HostWithoutInfoElementsGivesNoIdentity) {
    Offer<ContainerLevelFormat>();
    LobbyIdentity identity = Sentinel();
    // With only the level element offered, neither info record can be read, so the call fails
    // before writing anything.
    EXPECT_FALSE(GetMyLobbyIdentity(identity));
    ExpectSentinel(identity);
}

}  // namespace
