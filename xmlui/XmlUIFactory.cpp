/*
 * Holds one prototype descriptor for each control type value from 1 to 23. Each prototype is made
 * once in the constructor and then given its window class. CreateDescriptor maps an element's
 * "type" attribute to a control type through XmlType, looks up the prototype with that value as
 * index and returns a clone of it, so each clone carries its prototype's window class. Custom
 * window requests go to the host's custom window factory when one is installed.
 */
#include "xmlui/XmlUIFactory.h"

#include <new>

#include "xmlui/XmlAttribute.h"
#include "xmlui/XmlAvatar.h"
#include "xmlui/XmlAvatarControl.h"
#include "xmlui/XmlButton.h"
#include "xmlui/XmlButtonControl.h"
#include "xmlui/XmlCheck.h"
#include "xmlui/XmlCheckControl.h"
#include "xmlui/XmlComboBox.h"
#include "xmlui/XmlComboBoxControl.h"
#include "xmlui/XmlCustomWndFactory.h"
#include "xmlui/XmlDialog.h"
#include "xmlui/XmlDialogContainer.h"
#include "xmlui/XmlEdit.h"
#include "xmlui/XmlEditControl.h"
#include "xmlui/XmlFormatDraw.h"
#include "xmlui/XmlFormatDrawControl.h"
#include "xmlui/XmlGroup.h"
#include "xmlui/XmlGroupControl.h"
#include "xmlui/XmlLink.h"
#include "xmlui/XmlLinkControl.h"
#include "xmlui/XmlListControl.h"
#include "xmlui/XmlListCtrl.h"
#include "xmlui/XmlNormalContainer.h"
#include "xmlui/XmlNormalWnd.h"
#include "xmlui/XmlNumberDraw.h"
#include "xmlui/XmlNumberDrawControl.h"
#include "xmlui/XmlPicture.h"
#include "xmlui/XmlPictureControl.h"
#include "xmlui/XmlProgress.h"
#include "xmlui/XmlProgressControl.h"
#include "xmlui/XmlRadio.h"
#include "xmlui/XmlRadioControl.h"
#include "xmlui/XmlRichEdit.h"
#include "xmlui/XmlRichEditControl.h"
#include "xmlui/XmlScroll.h"
#include "xmlui/XmlScrollControl.h"
#include "xmlui/XmlSelectColor.h"
#include "xmlui/XmlSelectColorControl.h"
#include "xmlui/XmlText.h"
#include "xmlui/XmlTextControl.h"
#include "xmlui/XmlTextDraw.h"
#include "xmlui/XmlTextDrawControl.h"
#include "xmlui/XmlTicker.h"
#include "xmlui/XmlTickerControl.h"
#include "xmlui/XmlToolTip.h"
#include "xmlui/XmlToolTipControl.h"
#include "xmlui/XmlType.h"
#include "xmlui/XmlWeb.h"
#include "xmlui/XmlWebControl.h"

namespace {

// Allocates with nothrow new, so a failed allocation leaves an empty pointer in that slot instead
// of throwing. GetPrototype then yields none for that type, and SetWindowClasses skips it.
template <class T>
CZelPtr<XmlDescriptor> MakePrototype() {
    return CZelPtr<XmlDescriptor>(new (std::nothrow) T);
}

}  // namespace

// The list order must match the control type values. Slot 0 stays empty for the unknown type and
// slot n holds the prototype of type n, so XmlNormalContainer sits at 1 and XmlProgressControl at
// 23, matching the pairs in SetWindowClasses. Inserting a type anywhere but at the end shifts
// every later slot.
XmlUIFactory::XmlUIFactory()
    : m_prototypes{
          CZelPtr<XmlDescriptor>(),             MakePrototype<XmlNormalContainer>(),
          MakePrototype<XmlDialogContainer>(),  MakePrototype<XmlListControl>(),
          MakePrototype<XmlRichEditControl>(),  MakePrototype<XmlComboBoxControl>(),
          MakePrototype<XmlEditControl>(),      MakePrototype<XmlGroupControl>(),
          MakePrototype<XmlTextControl>(),      MakePrototype<XmlLinkControl>(),
          MakePrototype<XmlButtonControl>(),    MakePrototype<XmlCheckControl>(),
          MakePrototype<XmlRadioControl>(),     MakePrototype<XmlAvatarControl>(),
          MakePrototype<XmlPictureControl>(),   MakePrototype<XmlTickerControl>(),
          MakePrototype<XmlSelectColorControl>(), MakePrototype<XmlScrollControl>(),
          MakePrototype<XmlToolTipControl>(),   MakePrototype<XmlWebControl>(),
          MakePrototype<XmlFormatDrawControl>(), MakePrototype<XmlTextDrawControl>(),
          MakePrototype<XmlNumberDrawControl>(), MakePrototype<XmlProgressControl>(),
      } {
    // Runs after every slot is filled, because it writes into the prototypes by index.
    SetWindowClasses();
}

void XmlUIFactory::SetWindowClasses() {
    // Each pair binds a control type value to the runtime class that the descriptor later
    // instantiates. The values are the same indices as in m_prototypes: for example, 19 is the
    // slot of XmlWebControl and gets XmlWeb.
    const struct {
        DWORD type;
        CRuntimeClass* windowClass;
    } classes[] = {
        {1, RUNTIME_CLASS(XmlNormalWnd)},     // CTRL_TYPE_NORMAL
        {2, RUNTIME_CLASS(XmlDialog)},        // CTRL_TYPE_DIALOG
        {3, RUNTIME_CLASS(XmlListCtrl)},      // CTRL_TYPE_LISTVIEW
        {4, RUNTIME_CLASS(XmlRichEdit)},      // CTRL_TYPE_RICHEDIT
        {5, RUNTIME_CLASS(XmlComboBox)},      // CTRL_TYPE_COMBOBOX
        {6, RUNTIME_CLASS(XmlEdit)},          // CTRL_TYPE_EDIT
        {7, RUNTIME_CLASS(XmlGroup)},         // CTRL_TYPE_GROUP
        {8, RUNTIME_CLASS(XmlText)},          // CTRL_TYPE_TEXT
        {9, RUNTIME_CLASS(XmlLink)},          // CTRL_TYPE_LINK
        {10, RUNTIME_CLASS(XmlButton)},       // CTRL_TYPE_BUTTON
        {11, RUNTIME_CLASS(XmlCheck)},        // CTRL_TYPE_CHECK
        {12, RUNTIME_CLASS(XmlRadio)},        // CTRL_TYPE_RADIO
        {13, RUNTIME_CLASS(XmlAvatar)},       // CTRL_TYPE_AVATAR
        {14, RUNTIME_CLASS(XmlPicture)},      // CTRL_TYPE_PICTURE
        {15, RUNTIME_CLASS(XmlTicker)},       // CTRL_TYPE_TICKER
        {16, RUNTIME_CLASS(XmlSelectColor)},  // CTRL_TYPE_SELCOLOR
        {17, RUNTIME_CLASS(XmlScroll)},       // CTRL_TYPE_SCROLL
        {18, RUNTIME_CLASS(XmlToolTip)},      // CTRL_TYPE_TOOLTIP
        {19, RUNTIME_CLASS(XmlWeb)},          // CTRL_TYPE_WEB
        {20, RUNTIME_CLASS(XmlFormatDraw)},   // CTRL_TYPE_FORMATDRAW
        {21, RUNTIME_CLASS(XmlTextDraw)},     // CTRL_TYPE_TEXTDRAW
        {22, RUNTIME_CLASS(XmlNumberDraw)},   // CTRL_TYPE_NUMBERDRAW
        {23, RUNTIME_CLASS(XmlProgress)},     // CTRL_TYPE_PROGRESS
    };
    // Indices 1 to 23 all lie below PrototypeCount. The null check skips slots whose allocation
    // failed, so such a type keeps no window class.
    for (const auto& entry : classes)
        if (m_prototypes[entry.type]) m_prototypes[entry.type]->SetWindowClass(entry.windowClass);
}

CZelPtr<XmlDescriptor> XmlUIFactory::CreateDescriptor(const TiXmlElement* element) const {
    // A null element gives no descriptor. Otherwise the "type" text becomes a number through
    // XmlType and goes to the numeric overload, where a value without a prototype yields none.
    if (element == nullptr) return {};
    return CreateDescriptor(XmlType::GetInstance()->GetControlType(XmlAttribute(element, "type")));
}

CZelPtr<XmlDescriptor> XmlUIFactory::CreateDescriptor(DWORD controlType) const {
    CZelPtr<XmlDescriptor> prototype = GetPrototype(controlType);
    if (!prototype) return {};
    // Clone(0) copies the prototype, including the window class set in SetWindowClasses. A clone
    // that is null or reports itself invalid is dropped, so this overload only returns valid
    // descriptors or none.
    CZelPtr<XmlDescriptor> descriptor(prototype->Clone(0));
    if (!descriptor || !descriptor->IsValid()) return {};
    return descriptor;
}

CZelPtr<XmlDescriptor> XmlUIFactory::GetPrototype(DWORD controlType) const {
    // DWORD is unsigned, so one comparison rejects every value above 23. Value 0 passes and
    // returns the empty slot, which also reads as none.
    if (controlType >= PrototypeCount) return {};
    return m_prototypes[controlType];
}

CWnd* XmlUIFactory::CreateCustomWnd(const char* name) const {
    // Without an installed factory there is nothing to create, and null tells the caller to fall
    // back; XmlUISystem then uses the descriptor's own window class.
    return m_customWndFactory ? m_customWndFactory->CreateCustomWnd(name) : nullptr;
}

LONG XmlUIFactory::DestroyCustomWnd(CWnd* window) const {
    // Without a factory, 0 reports that nothing took the window back, so the caller disposes of it
    // itself.
    return m_customWndFactory ? m_customWndFactory->DestroyCustomWnd(window) : 0;
}
