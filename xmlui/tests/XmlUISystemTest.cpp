// The descriptor and window registries of the UI system, its command
// handler, and the prototype factory with its custom window factory.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/CWnd.h"
#include "xmlui/XmlAvatarControl.h"
#include "xmlui/XmlButtonControl.h"
#include "xmlui/XmlCheckControl.h"
#include "xmlui/XmlComboBoxControl.h"
#include "xmlui/XmlCommandHandler.h"
#include "xmlui/XmlCustomWndFactory.h"
#include "xmlui/XmlDialogContainer.h"
#include "xmlui/XmlEditControl.h"
#include "xmlui/XmlFormatDrawControl.h"
#include "xmlui/XmlGroup.h"
#include "xmlui/XmlGroupControl.h"
#include "xmlui/XmlLinkControl.h"
#include "xmlui/XmlListControl.h"
#include "xmlui/XmlNormalContainer.h"
#include "xmlui/XmlNumberDrawControl.h"
#include "xmlui/XmlPictureControl.h"
#include "xmlui/XmlProgressControl.h"
#include "xmlui/XmlRadioControl.h"
#include "xmlui/XmlRichEditControl.h"
#include "xmlui/XmlScrollControl.h"
#include "xmlui/XmlSelectColorControl.h"
#include "xmlui/XmlTextControl.h"
#include "xmlui/XmlTextDrawControl.h"
#include "xmlui/XmlTickerControl.h"
#include "xmlui/XmlToolTipControl.h"
#include "xmlui/XmlType.h"
#include "xmlui/XmlUIFactory.h"
#include "xmlui/XmlWebControl.h"
#include "xmlui/tests/XmlUIFixture.h"

// A window class the factory can create by run-time class.
class TestXmlWindow : public CWnd {
    // Gives the class run-time class data with a creator, so the factory can make a TestXmlWindow
    // from its CRuntimeClass.
    DECLARE_DYNCREATE(TestXmlWindow)
};
IMPLEMENT_DYNCREATE(TestXmlWindow, CWnd)

// A window class without a creator.
class TestUncreatableWindow : public CWnd {
    // Run-time class data without a creator, so no object can be made from this class.
    DECLARE_DYNAMIC(TestUncreatableWindow)
};
IMPLEMENT_DYNAMIC(TestUncreatableWindow, CWnd)

// A creatable class that is no window.
class TestNotAWindow : public CObject {
    // Creatable, but derives from CObject and not CWnd, so its objects are no windows.
    DECLARE_DYNCREATE(TestNotAWindow)
};
IMPLEMENT_DYNCREATE(TestNotAWindow, CObject)

namespace {

using UISystem = XmlUIFixture;

// Returns a bare XmlDescriptor in a reference-counted pointer, carrying only the full name the
// registry keys by.
XmlUISystem::DescriptorPtr Named(const char* name) {
    XmlUISystem::DescriptorPtr descriptor(new XmlDescriptor);
    descriptor->GetProperty()->m_fullName = name;
    return descriptor;
}

// AddDescriptor answers 1 and replaces any entry with the same full name. It answers 0 for a null
// pointer or an empty name. Lookup is by exact, case-sensitive full name, so a trailing part such
// as "btn" finds nothing.
TEST_F(UISystem, DescriptorsAreRegisteredByFullNameAndReplaced) {
    XmlUISystem* ui = XmlUISystem::GetInstance();
    XmlUISystem::DescriptorPtr first = Named("Main.btn"), second = Named("Main.btn");
    EXPECT_EQ(ui->AddDescriptor(first), 1);
    EXPECT_TRUE(ui->GetDescriptor("Main.btn") == first);
    EXPECT_EQ(ui->AddDescriptor(second), 1);
    EXPECT_TRUE(ui->GetDescriptor("Main.btn") == second);
    // After the replacement only the local pointer holds the first descriptor, so its count is
    // back to 1.
    EXPECT_EQ(first.GetRefCount(), 1);  // the registry let go of the first
    EXPECT_EQ(ui->GetDescriptorCount(), 1);

    EXPECT_EQ(ui->AddDescriptor(XmlUISystem::DescriptorPtr()), 0);
    EXPECT_EQ(ui->AddDescriptor(Named("")), 0);
    EXPECT_FALSE(ui->GetDescriptor("main.btn"));  // names are case-sensitive
    EXPECT_FALSE(ui->GetDescriptor("btn"));
    EXPECT_FALSE(ui->GetDescriptor(nullptr));
}

// Several windows may share a name, each registered with its parent. FindWindow picks the window
// of that name whose parent matches. Lookups by an unregistered name, a null name, or a name in a
// different letter case give null.
TEST_F(UISystem, WindowsShareANameAndAreFoundByTheirParent) {
    XmlUISystem* ui = XmlUISystem::GetInstance();
    CWnd ownerA, ownerB, dialogA, dialogB, other;
    EXPECT_EQ(ui->FindWindow("MakeRoom", &ownerA), nullptr);

    ASSERT_EQ(ui->RegisterWindow("MakeRoom", &dialogA, &ownerA), 1);
    ASSERT_EQ(ui->RegisterWindow("MakeRoom", &dialogB, &ownerB), 1);
    ASSERT_EQ(ui->RegisterWindow("Other", &other, nullptr), 1);
    // GetWindows lists the windows in the order they were registered.
    EXPECT_EQ(ui->GetWindows("MakeRoom"), (std::vector<CWnd*>{&dialogA, &dialogB}));
    EXPECT_EQ(ui->FindWindow("MakeRoom", &ownerA), &dialogA);
    EXPECT_EQ(ui->FindWindow("MakeRoom", &ownerB), &dialogB);
    EXPECT_EQ(ui->FindWindow("Other", nullptr), &other);
    // Windows of the name exist, none with that parent: the last registered.
    EXPECT_EQ(ui->FindWindow("MakeRoom", nullptr), &dialogB);
    EXPECT_EQ(ui->FindWindow("makeroom", &ownerA), nullptr);

    // Registering again moves a window to another parent, without a copy.
    EXPECT_EQ(ui->RegisterWindow("MakeRoom", &dialogA, &ownerB), 1);
    EXPECT_EQ(ui->GetWindows("MakeRoom").size(), 2u);
    // Re-registering dialogA keeps its place in the list, {dialogA, dialogB}. No window has ownerA
    // now, so the fallback is still dialogB, the last in the list.
    EXPECT_EQ(ui->FindWindow("MakeRoom", &ownerA), &dialogB);
    // Both windows now have ownerB, and the first in registration order wins.
    EXPECT_EQ(ui->FindWindow("MakeRoom", &ownerB), &dialogA);

    EXPECT_EQ(ui->UnregisterWindow("MakeRoom", &dialogA), 1);
    // Removing the same window twice answers 0 the second time.
    EXPECT_EQ(ui->UnregisterWindow("MakeRoom", &dialogA), 0);
    EXPECT_EQ(ui->UnregisterWindow("Other", &dialogB), 0);  // not registered under that name
    EXPECT_EQ(ui->FindWindow("MakeRoom", &ownerB), &dialogB);
    EXPECT_EQ(ui->UnregisterWindow("MakeRoom", &dialogB), 1);
    EXPECT_EQ(ui->FindWindow("MakeRoom", &ownerB), nullptr);
    EXPECT_TRUE(ui->GetWindows("MakeRoom").empty());

    // An empty or null name, or a null window, is refused with 0.
    EXPECT_EQ(ui->RegisterWindow("", &dialogA, nullptr), 0);
    EXPECT_EQ(ui->RegisterWindow(nullptr, &dialogA, nullptr), 0);
    EXPECT_EQ(ui->RegisterWindow("X", nullptr, nullptr), 0);
    EXPECT_EQ(ui->UnregisterWindow(nullptr, &dialogA), 0);
    EXPECT_EQ(ui->FindWindow(nullptr, nullptr), nullptr);
}

// Records each call as "action/method" along with the window and both parameters. It answers 7 so
// the test can tell its answer apart from the 0 given when no handler is installed.
class RecordingHandler : public XmlCommandHandler {
public:
    LONG Execute(const XmlCommand& command, CWnd* window, WPARAM wParam, LPARAM lParam) override {
        calls.push_back({command.action.str() + "/" + command.method.str(), window, wParam, lParam});
        return result;
    }
    struct Call {
        std::string target;
        CWnd* window;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::vector<Call> calls;
    LONG result = 7;
};

// With no handler installed, ExecuteCommand answers 0. Once one is installed, the command, window
// and both parameters go to it unchanged, and its answer comes back as is.
TEST_F(UISystem, CommandsGoToTheInstalledHandlerAndAnswerZeroWithoutOne) {
    XmlUISystem* ui = XmlUISystem::GetInstance();
    XmlCommand command;
    command.action = "ContainerMakeRoomBox";
    command.method = "OnMakeRoom";
    CWnd window;
    EXPECT_EQ(ui->ExecuteCommand(command, &window, 1, 2), 0);

    RecordingHandler handler;
    ui->SetCommandHandler(&handler);
    // The set bit above the low 16 shows that wParam reaches the handler whole.
    EXPECT_EQ(ui->ExecuteCommand(command, &window, 0x10000 | 16390, -5), 7);
    ASSERT_EQ(handler.calls.size(), 1u);
    EXPECT_EQ(handler.calls[0].target, "ContainerMakeRoomBox/OnMakeRoom");
    EXPECT_EQ(handler.calls[0].window, &window);
    EXPECT_EQ(handler.calls[0].wParam, WPARAM{0x10000 | 16390});
    EXPECT_EQ(handler.calls[0].lParam, LPARAM{-5});
    // Removing the handler restores the 0 answer, and the old handler gets no further calls.
    ui->SetCommandHandler(nullptr);
    EXPECT_EQ(ui->ExecuteCommand(command, &window, 1, 2), 0);
    EXPECT_EQ(handler.calls.size(), 1u);
}

// Each CTRL_TYPE name resolves through XmlType to a type number. For each, the factory's prototype
// and a freshly created descriptor must both be of the listed class.
TEST_F(UISystem, EachControlTypeHasItsPrototypeClass) {
    const struct {
        const char* name;
        const std::type_info& type;
    } table[] = {
        {"CTRL_TYPE_NORMAL", typeid(XmlNormalContainer)},       {"CTRL_TYPE_DIALOG", typeid(XmlDialogContainer)},
        {"CTRL_TYPE_LISTVIEW", typeid(XmlListControl)},         {"CTRL_TYPE_RICHEDIT", typeid(XmlRichEditControl)},
        {"CTRL_TYPE_COMBOBOX", typeid(XmlComboBoxControl)},     {"CTRL_TYPE_EDIT", typeid(XmlEditControl)},
        {"CTRL_TYPE_GROUP", typeid(XmlGroupControl)},           {"CTRL_TYPE_TEXT", typeid(XmlTextControl)},
        {"CTRL_TYPE_LINK", typeid(XmlLinkControl)},             {"CTRL_TYPE_BUTTON", typeid(XmlButtonControl)},
        {"CTRL_TYPE_CHECK", typeid(XmlCheckControl)},           {"CTRL_TYPE_RADIO", typeid(XmlRadioControl)},
        {"CTRL_TYPE_AVATAR", typeid(XmlAvatarControl)},         {"CTRL_TYPE_PICTURE", typeid(XmlPictureControl)},
        {"CTRL_TYPE_TICKER", typeid(XmlTickerControl)},         {"CTRL_TYPE_SELCOLOR", typeid(XmlSelectColorControl)},
        {"CTRL_TYPE_SCROLL", typeid(XmlScrollControl)},         {"CTRL_TYPE_TOOLTIP", typeid(XmlToolTipControl)},
        {"CTRL_TYPE_WEB", typeid(XmlWebControl)},               {"CTRL_TYPE_FORMATDRAW", typeid(XmlFormatDrawControl)},
        {"CTRL_TYPE_TEXTDRAW", typeid(XmlTextDrawControl)},     {"CTRL_TYPE_NUMBERDRAW", typeid(XmlNumberDrawControl)},
        {"CTRL_TYPE_PROGRESS", typeid(XmlProgressControl)},
    };
    XmlUIFactory* factory = XmlUIFactory::GetInstance();
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        DWORD type = XmlType::GetInstance()->GetControlType(row.name);
        CZelPtr<XmlDescriptor> prototype = factory->GetPrototype(type);
        CZelPtr<XmlDescriptor> made = factory->CreateDescriptor(type);
        ASSERT_TRUE(prototype && made);
        EXPECT_EQ(typeid(*prototype), row.type);
        EXPECT_EQ(typeid(*made), row.type);
        // A fresh descriptor: parts of its own, not the prototype's.
        EXPECT_NE(made->GetProperty().Get(), prototype->GetProperty().Get());
        EXPECT_NE(made->GetLoader().Get(), prototype->GetLoader().Get());
    }
    // Type 0, PrototypeCount, an all-ones type and a null element each give no descriptor.
    EXPECT_FALSE(factory->GetPrototype(0));
    EXPECT_FALSE(factory->CreateDescriptor(DWORD{0}));
    EXPECT_FALSE(factory->CreateDescriptor(XmlUIFactory::PrototypeCount));
    EXPECT_FALSE(factory->CreateDescriptor(0xFFFFFFFFu));
    EXPECT_FALSE(factory->CreateDescriptor(static_cast<const TiXmlElement*>(nullptr)));
}

// Clone(1) shares the prototype's property and loader objects. Clone(0) gives the copy new ones,
// so the prototype's caption does not carry over. Both copies take the prototype's window class,
// and the fresh one starts with no children and its properties still open.
TEST_F(UISystem, ClonesShareThePartsOnlyWhenAskedAndAlwaysTheWindowClass) {
    XmlListControl prototype;
    prototype.SetWindowClass(RUNTIME_CLASS(TestXmlWindow));
    prototype.GetProperty()->m_caption = "prototype";

    std::unique_ptr<XmlDescriptor> shared(prototype.Clone(1));
    std::unique_ptr<XmlDescriptor> fresh(prototype.Clone(0));
    ASSERT_TRUE(shared && fresh);
    EXPECT_EQ(typeid(*shared), typeid(XmlListControl));
    EXPECT_EQ(typeid(*fresh), typeid(XmlListControl));
    EXPECT_EQ(shared->GetProperty().Get(), prototype.GetProperty().Get());
    EXPECT_EQ(shared->GetLoader().Get(), prototype.GetLoader().Get());
    EXPECT_TRUE(fresh->GetProperty()->m_caption.IsEmpty());
    EXPECT_TRUE(fresh->GetLoader()->IsTypeElement("element"));
    EXPECT_EQ(fresh->GetWindowClass(), RUNTIME_CLASS(TestXmlWindow));
    EXPECT_EQ(shared->GetWindowClass(), RUNTIME_CLASS(TestXmlWindow));
    EXPECT_TRUE(fresh->GetChildren().empty());
    EXPECT_FALSE(fresh->IsPropertiesClosed());
}

// A created descriptor takes the window class the prototype has at that moment, and
// CreateWindowObject builds an object of that class. With no class set, it gives null.
TEST_F(UISystem, WindowObjectsComeFromTheWindowClassTakenOverFromThePrototype) {
    XmlUIFactory* factory = XmlUIFactory::GetInstance();
    DWORD group = XmlType::GetInstance()->GetControlType("CTRL_TYPE_GROUP");
    CRuntimeClass* const original = factory->GetPrototype(group)->GetWindowClass();
    EXPECT_EQ(original, RUNTIME_CLASS(XmlGroup));
    factory->GetPrototype(group)->SetWindowClass(nullptr);
    EXPECT_EQ(factory->CreateDescriptor(group)->CreateWindowObject(), nullptr);  // no class

    factory->GetPrototype(group)->SetWindowClass(RUNTIME_CLASS(TestXmlWindow));
    // The caller owns the window object returned, so unique_ptr deletes it at the end of the test.
    std::unique_ptr<CWnd> window(factory->CreateDescriptor(group)->CreateWindowObject());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsKindOf(RUNTIME_CLASS(TestXmlWindow)));

    // A class whose objects are no windows gives none (and leaks nothing).
    factory->GetPrototype(group)->SetWindowClass(RUNTIME_CLASS(TestNotAWindow));
    EXPECT_EQ(factory->CreateDescriptor(group)->CreateWindowObject(), nullptr);
    // Nor does a class that cannot be created.
    factory->GetPrototype(group)->SetWindowClass(RUNTIME_CLASS(TestUncreatableWindow));
    EXPECT_EQ(factory->CreateDescriptor(group)->CreateWindowObject(), nullptr);
    // Puts the group prototype's class back, so the factory-held prototype is left as the test
    // found it.
    factory->GetPrototype(group)->SetWindowClass(original);
}

// Hands out its own member window only for "ContainerMakeRoomBox" and returns null for any other
// name. It records every name asked for and every pointer handed back, deletes nothing, and
// answers 1 only when its own window is returned.
class RecordingWndFactory : public XmlCustomWndFactory {
public:
    CWnd* CreateCustomWnd(const char* name) override {
        asked.push_back(name ? name : "(null)");
        return std::string(name ? name : "") == "ContainerMakeRoomBox" ? &window : nullptr;
    }
    LONG DestroyCustomWnd(CWnd* w) override {
        destroyed.push_back(w);
        return w == &window ? 1 : 0;
    }
    CWnd window;
    std::vector<std::string> asked;
    std::vector<CWnd*> destroyed;
};

// With no custom factory installed, creating gives null and destroying answers 0. Once one is
// installed, both calls are forwarded whatever the argument, including an unknown name or a window
// the custom factory never made, and its answers are returned as is.
TEST_F(UISystem, CustomWindowsAreForwardedToTheInstalledFactory) {
    XmlUIFactory* factory = XmlUIFactory::GetInstance();
    EXPECT_EQ(factory->CreateCustomWnd("ContainerMakeRoomBox"), nullptr);
    CWnd stray;
    EXPECT_EQ(factory->DestroyCustomWnd(&stray), 0);

    RecordingWndFactory custom;
    factory->SetCustomWndFactory(&custom);
    EXPECT_EQ(factory->CreateCustomWnd("ContainerMakeRoomBox"), &custom.window);
    EXPECT_EQ(factory->CreateCustomWnd("Unknown"), nullptr);
    EXPECT_EQ(factory->DestroyCustomWnd(&custom.window), 1);
    EXPECT_EQ(factory->DestroyCustomWnd(&stray), 0);
    EXPECT_EQ(custom.asked, (std::vector<std::string>{"ContainerMakeRoomBox", "Unknown"}));
    EXPECT_EQ(custom.destroyed, (std::vector<CWnd*>{&custom.window, &stray}));
    // Clears the pointer so the shared factory keeps no reference to the local custom factory once
    // it goes out of scope.
    factory->SetCustomWndFactory(nullptr);
}

}  // namespace
