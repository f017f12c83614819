// The skin change handler against a stand-in for the host's UI system
// element: the help button face it sets on a live skinned button that it is
// handed by address, and that it leaves alone when the button is missing,
// destroyed or not a skinned button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "action/CallElement.h"
#include "controls/CZelButton.h"
#include "lobby/ContainerGame_MsgSkinChangeNtf.h"
#include "lobby/tests/LobbyTestHost.h"
#include "platform/CWnd.h"
#include "xmlui/XmlImageSystem.h"

namespace {

// Get returns one function-local static, so the host element and every test read and write the
// same foundWindow; each test sets it before it notifies.
struct SkinHostState : lobby_test::LobbyHostState {
    // The window object "FindWindow" answers (0: none).
    ULONG_PTR foundWindow = 0;

    static SkinHostState& Get() {
        static SkinHostState state;
        return state;
    }
};

SkinHostState& Host() { return SkinHostState::Get(); }

// The handler under test reaches this element by its name; FindWindow records its input, so the
// test can read which window was asked for, and answers whatever address the test has stored.
class ContainerXmlUISystem : public ActionElementImpl<ContainerXmlUISystem> {
public:
    static constexpr const char* kElementName = "ContainerXmlUISystem";
    ContainerXmlUISystem() { RegisterMethod("FindWindow", &ContainerXmlUISystem::FindWindow); }
    LONG FindWindow(CZelVariant* in, CZelVariant* out) {
        Host().Record("FindWindow", in);
        // The stored integer is turned back into an address; 0 answers a null address, the case of
        // a window that does not exist.
        return AnswerAddress(out, reinterpret_cast<const void*>(Host().foundWindow));
    }
};

// The two faces use different files, so a path that contains k3DFile shows that the 3D image name
// was resolved through the registry.
constexpr const char* kFlatFile = "skin/help_flat.png";
constexpr const char* k3DFile = "skin/help_3d.png";

// Registers an image name with its file in the image system; the handler later asks for faces by
// these names.
void AddImage(const char* name, const char* file) {
    CZelPtr<XmlImageInfo> info(new XmlImageInfo);
    info->m_name = name;
    info->m_file = file;
    XmlImageSystem::GetInstance()->AddImage(info);
}

class SkinChangeTest : public lobby_test::LobbyTestHost<SkinHostState, ContainerGame_MsgSkinChangeNtf> {
protected:
    using Base = lobby_test::LobbyTestHost<SkinHostState, ContainerGame_MsgSkinChangeNtf>;
    void RegisterHostElements(InProcessLobby& lobby) override { lobby.Register<ContainerXmlUISystem>(); }
    // Validating the button after it is created clears its first pending paint, so
    // ButtonInvalidated later reports only an invalidation caused by the handler.
    void SetUp() override {
        Base::SetUp();
        AddImage("btn_help.png", kFlatFile);
        AddImage("btn_help_3d.png", k3DFile);
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "bottom", WS_POPUP, 0, 0, 200, 50, nullptr, nullptr));
        ASSERT_TRUE(m_button.Create("help", WS_CHILD | WS_VISIBLE, RECT{10, 10, 70, 38}, &m_parent, 100));
        ::ValidateRect(m_button.GetSafeHwnd(), nullptr);
    }
    // The button is destroyed before its parent, and the image system is released, so the next
    // SetUp registers the images into a fresh instance.
    void TearDown() override {
        m_button.DestroyWindow();
        m_parent.DestroyWindow();
        XmlImageSystem::Release();
        Base::TearDown();
    }
    // Notify(LONG) sends an input holding only a "dwSize" child; Notify(nullptr) sends no input at
    // all.
    static LONG Notify(CZelVariant* in) { return Call("OnCommand", in); }
    static LONG Notify(LONG dwSize) {
        CZelVariant in;
        in.Child("dwSize")->SetNumber(dwSize);
        return Notify(&in);
    }
    static std::string PathOf(const char* name) { return XmlImageSystem::GetInstance()->GetImagePath(name).str(); }
    // GetUpdateRect returns nonzero only while the window has a non-empty update region; passing
    // FALSE asks it not to erase anything.
    bool ButtonInvalidated() {
        RECT update{};
        return ::GetUpdateRect(m_button.GetSafeHwnd(), &update, FALSE) != FALSE;
    }

    CWnd m_parent;
    CZelButton m_button;
};

// Trace: dwSize 1 picks "btn_help_3d.png" with its alpha-blend style and alpha 200, 0 picks
// "btn_help.png" drawn opaque, and -5 picks the 3D face again, the same as 1.
TEST_F(SkinChangeTest, SetsTheFaceOfTheSkinAndRepaints) {
    XmlImageSystem::GetInstance()->GetImageInfo("btn_help_3d.png")->m_drawType = CZelImageStyle::kAlphaBlend;
    XmlImageSystem::GetInstance()->GetImageInfo("btn_help_3d.png")->m_alphaValue = 200;
    // The cast to CWnd* comes before the cast to an integer, so the stored address is that of the
    // CWnd part, the type that FindWindow answers with.
    Host().foundWindow = reinterpret_cast<ULONG_PTR>(static_cast<CWnd*>(&m_button));
    EXPECT_EQ(Notify(1), 0);
    EXPECT_EQ(m_button.GetImagePath().str(), PathOf("btn_help_3d.png"));
    // The face comes with how it is drawn.
    EXPECT_EQ(m_button.GetImageStyle().drawType, CZelImageStyle::kAlphaBlend);
    EXPECT_EQ(m_button.GetImageStyle().alpha, 200);
    EXPECT_NE(m_button.GetImagePath().str().find(k3DFile), std::string::npos) << m_button.GetImagePath().str();
    EXPECT_TRUE(ButtonInvalidated());

    ::ValidateRect(m_button.GetSafeHwnd(), nullptr);
    EXPECT_EQ(Notify(0), 0);
    EXPECT_EQ(m_button.GetImagePath().str(), PathOf("btn_help.png"));
    EXPECT_EQ(m_button.GetImageStyle().drawType, CZelImageStyle::kOpaque);
    EXPECT_TRUE(ButtonInvalidated());

    EXPECT_EQ(Notify(-5), 0);
    EXPECT_EQ(m_button.GetImagePath().str(), PathOf("btn_help_3d.png"));
    // Each notification looks up the window again, which gives three FindWindow calls, and each is
    // asked for the full dotted name.
    std::vector<CZelVariant*> finds = Host().InputsOf("FindWindow");
    ASSERT_EQ(finds.size(), 3u);
    EXPECT_STREQ(finds[0]->Child("name")->GetString(), "MainWindow.wndGameBottomWindowRight.btnHelp");
}

// With the image system released, "btn_help_3d.png" is not registered, and the name itself ends up
// as the button's path.
TEST_F(SkinChangeTest, UnregisteredImageNameIsTakenAsThePath) {
    XmlImageSystem::Release();
    Host().foundWindow = reinterpret_cast<ULONG_PTR>(static_cast<CWnd*>(&m_button));
    EXPECT_EQ(Notify(1), 0);
    EXPECT_EQ(m_button.GetImagePath().str(), "btn_help_3d.png");
}

// The destroyed button keeps its C++ object while its window is gone, and plain is a live window
// that is not a CZelButton; in each case neither notification may touch any face.
TEST_F(SkinChangeTest, NothingHappensWithoutALiveSkinnedButton) {
    CWnd plain;
    ASSERT_TRUE(plain.CreateEx(0, nullptr, "plain", WS_CHILD, 0, 0, 10, 10, m_parent.GetSafeHwnd(), nullptr));
    CZelButton destroyed;
    ASSERT_TRUE(destroyed.Create("gone", WS_CHILD, RECT{0, 0, 10, 10}, &m_parent, 101));
    ASSERT_TRUE(destroyed.DestroyWindow());
    struct Case {
        const char* label;
        CWnd* window;
    };
    const Case cases[] = {
        {"before the bottom window exists", nullptr},
        {"window destroyed", &destroyed},
        {"not a skinned button", &plain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Host().foundWindow = reinterpret_cast<ULONG_PTR>(c.window);
        EXPECT_EQ(Notify(1), 0);
        EXPECT_EQ(Notify(0), 0);
        // m_button never got a face in this test, so an empty path shows that no face reached it.
        EXPECT_TRUE(m_button.GetImagePath().IsEmpty());
        EXPECT_TRUE(destroyed.GetImagePath().IsEmpty());
        EXPECT_FALSE(ButtonInvalidated());
    }
    plain.DestroyWindow();
}

// After a face has been set, a call with no input keeps that face and requests no repaint.
TEST_F(SkinChangeTest, NoInputLeavesTheFace) {
    Host().foundWindow = reinterpret_cast<ULONG_PTR>(static_cast<CWnd*>(&m_button));
    ASSERT_EQ(Notify(1), 0);
    const std::string face = m_button.GetImagePath().str();
    ::ValidateRect(m_button.GetSafeHwnd(), nullptr);
    EXPECT_EQ(Notify(nullptr), 0);
    EXPECT_EQ(m_button.GetImagePath().str(), face);
    EXPECT_FALSE(ButtonInvalidated());
}

}  // namespace
