// The window tree of tetrad-host `windows`: described children that got no
// window are listed under their parent with the reason.
#include <sstream>
#include <string>

#include "host/WindowTreePrinter.h"
#include "xmlui/tests/XmlWndFixture.h"

namespace {

class WindowTreePrinterTest : public XmlWndFixture {};

TEST_F(WindowTreePrinterTest, DescribedChildrenWithoutAWindowAreListedWithTheirReason) {
    LoadGui(R"(<CONTAINER name="Box" type="CTRL_TYPE_NORMAL" style="WS_POPUP">
            <COORD x="0" y="0" cx="200" cy="100"/>
            <CONTROL name="tckNews" type="CTRL_TYPE_TICKER" style="WS_CHILD"/>
            <CONTROL name="btnOK" type="CTRL_TYPE_BUTTON" style="WS_CHILD | WS_VISIBLE">
                <COORD x="10" y="10" cx="50" cy="20"/>
            </CONTROL>
            <CONTAINER name="Panel" type="CTRL_TYPE_NORMAL" style="WS_CHILD">
                <COORD x="0" y="50" cx="200" cy="50"/>
                <CONTROL name="lstRooms" type="CTRL_TYPE_LISTVIEW" style="WS_CHILD"/>
            </CONTAINER>
        </CONTAINER>)");
    // Clearing the window classes of the ticker and the nested list view leaves both described but
    // without a window.
    Descriptor("Box.tckNews")->SetWindowClass(nullptr);
    Descriptor("Box.Panel.lstRooms")->SetWindowClass(nullptr);
    XmlWnd* box = Make("Box");
    ASSERT_NE(box, nullptr);
    std::ostringstream out;
    WindowTreePrinter printer(out);
    // The result is 3, for Box, btnOK and Panel. The two unmade controls add lines but are not
    // counted.
    EXPECT_EQ(printer.Print(box->GetXmlHwnd(), 0), 3);  // windows, not the lines left out
    // Each level indents by two spaces, and a rect's right and bottom are x + cx and y + cy: btnOK
    // gives 10 + 50 = 60 and 10 + 20 = 30. Under each parent, the unmade children come after its
    // windows.
    EXPECT_EQ(out.str(),
              "Box id=" + std::to_string(box->GetControlID()) + " rect=(0,0)-(200,100) hidden\n"
              "  Box.btnOK id=" + std::to_string(IdOf("Box.btnOK")) + " rect=(10,10)-(60,30) hidden\n"
              "  Box.Panel id=" + std::to_string(IdOf("Box.Panel")) + " rect=(0,50)-(200,100) hidden\n"
              "    Box.Panel.lstRooms not created: control type CTRL_TYPE_LISTVIEW has no window class\n"
              "  Box.tckNews not created: control type CTRL_TYPE_TICKER has no window class\n");
}

}  // namespace
