// Prototype descriptors per control type, cloned for each element of a window
// file, and the custom window factory that the host installs.
// Created and exchanged as a framework single instance.
#pragma once

#include <array>

#include "action/CZelPtr.h"
#include "action/CZelSingletonEx.h"
#include "platform/WinTypes.h"
#include "xmlui/XmlDescriptor.h"

class CWnd;
class TiXmlElement;
class XmlCustomWndFactory;

class XmlUIFactory : public CZelSingletonEx<XmlUIFactory> {
public:
    // Indexed by control type value (CTRL_TYPE_NORMAL 1 ... CTRL_TYPE_PROGRESS
    // 23); index 0, the unknown type, has no prototype.
    static constexpr DWORD PrototypeCount = 24;

    XmlUIFactory();
    ~XmlUIFactory() override = default;

    // A fresh descriptor for the element's "type" (a CTRL_TYPE_* name), or
    // none for a missing or unknown type.
    CZelPtr<XmlDescriptor> CreateDescriptor(const TiXmlElement* element) const;
    CZelPtr<XmlDescriptor> CreateDescriptor(DWORD controlType) const;
    // The prototype of a control type (none outside 1..23). The window
    // classes of the control types are set on their prototypes; clones
    // take them over.
    CZelPtr<XmlDescriptor> GetPrototype(DWORD controlType) const;

    void SetCustomWndFactory(XmlCustomWndFactory* factory) { m_customWndFactory = factory; }
    XmlCustomWndFactory* GetCustomWndFactory() const { return m_customWndFactory; }
    // Forwarded to the custom window factory: null, respectively 0, without
    // one.
    CWnd* CreateCustomWnd(const char* name) const;
    LONG DestroyCustomWnd(CWnd* window) const;

private:
    // Gives the prototypes of the control types their window classes.
    void SetWindowClasses();

    std::array<CZelPtr<XmlDescriptor>, PrototypeCount> m_prototypes;
    XmlCustomWndFactory* m_customWndFactory = nullptr;  // the host's; not owned
};
