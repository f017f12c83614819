// A node of a menu tree from a "MENU_INFO" file: a menu ("MENU"), a popup
// ("POPUP") or an item ("ITEM"). Each node is named "%s.%s" from its
// parent's full name and its own name, and its command identifier is the
// identifier of that full name (XmlIDGenerator), so a menu command arrives
// as a WM_COMMAND that a window's "COMMAND" can name by the full name.
#pragma once

#include <vector>

#include "action/CZelPtr.h"
#include "platform/CString.h"
#include "platform/WinTypes.h"

class TiXmlElement;

class XmlMenuDescriptor {
public:
    enum Kind { Menu, Popup, Item };

    XmlMenuDescriptor() = default;
    virtual ~XmlMenuDescriptor();
    XmlMenuDescriptor(const XmlMenuDescriptor&) = delete;
    XmlMenuDescriptor& operator=(const XmlMenuDescriptor&) = delete;

    virtual Kind GetKind() const = 0;
    // Reads the node's own element; 0 with `*reason` when it lacks what the
    // node needs.
    virtual LONG LoadOwnElement(const TiXmlElement* element, const char** reason) = 0;
    // Reads a property element that lies directly inside the node's own
    // element. The base takes none.
    virtual LONG LoadPropertyElement(const TiXmlElement* element, const char** reason);

    // Sets the full name from the parent's and `name`, and the command
    // identifier of the full name. A node without a name (a separator item)
    // has neither.
    void AssignName(const char* name);

    UINT GetID() const { return m_id; }
    const CString& GetName() const { return m_name; }
    const CString& GetFullName() const { return m_fullName; }
    int GetDepth() const { return m_depth; }
    void SetDepth(int depth) { m_depth = depth; }
    XmlMenuDescriptor* GetParent() const { return m_parent; }
    void SetParent(XmlMenuDescriptor* parent) { m_parent = parent; }

    const std::vector<CZelPtr<XmlMenuDescriptor>>& GetChildren() const { return m_children; }
    // Appends a child (file order) and makes this node its parent.
    void AddChild(const CZelPtr<XmlMenuDescriptor>& child);
    // The child of that name (exact), or none.
    CZelPtr<XmlMenuDescriptor> FindChild(const char* name) const;

    bool IsPropertiesClosed() const { return m_propertiesClosed != 0; }
    void CloseProperties() { m_propertiesClosed = 1; }

protected:
    static void SetReason(const char** reason, const char* text) {
        if (reason != nullptr) *reason = text;
    }

private:
    UINT m_id = 0;
    XmlMenuDescriptor* m_parent = nullptr;  // owns this node; cleared when it goes first
    CString m_name;
    CString m_fullName;
    int m_depth = 0;
    std::vector<CZelPtr<XmlMenuDescriptor>> m_children;
    LONG m_propertiesClosed = 0;
};
