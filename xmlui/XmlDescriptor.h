// Window descriptor: one "CONTAINER" or "CONTROL" element of a window file,
// with its child descriptors. It holds what the element says (the property),
// the loader that reads it, and the run-time class of the window to create.
//
// XmlUIFactory keeps one prototype per control type and clones it for each
// element; the classes of the control types derive from this one and give
// their loader the property elements of their own.
#pragma once

#include <span>
#include <vector>

#include "action/CZelPtr.h"
#include "platform/CString.h"
#include "platform/WinTypes.h"
#include "xmlui/XmlDescriptorLoader.h"
#include "xmlui/XmlDescriptorProperty.h"

class CWnd;
struct CRuntimeClass;

class XmlDescriptor {
public:
    // A plain descriptor: the common property elements only, no window class.
    XmlDescriptor();
    virtual ~XmlDescriptor();
    XmlDescriptor(const XmlDescriptor&) = delete;
    XmlDescriptor& operator=(const XmlDescriptor&) = delete;

    // A new object of the window class, or null without a class (or when
    // the class makes no window object).
    virtual CWnd* CreateWindowObject() const;
    // A new descriptor of the same class with the same window class. With
    // shareParts non-zero it shares this one's loader and property;
    // otherwise it has a fresh property and a loader of its own. Null when
    // memory runs out. The caller owns the result.
    virtual XmlDescriptor* Clone(LONG shareParts) const;

    // False only when the parts could not be allocated.
    bool IsValid() const { return m_loader && m_property; }

    const CZelPtr<XmlDescriptorLoader>& GetLoader() const { return m_loader; }
    const CZelPtr<XmlDescriptorProperty>& GetProperty() const { return m_property; }
    const CString& GetFullName() const { return m_property->m_fullName; }
    int GetDepth() const { return m_property->m_depth; }
    XmlDescriptor* GetParent() const { return m_property->m_parent; }

    const std::vector<CZelPtr<XmlDescriptor>>& GetChildren() const { return m_children; }
    // Appends a child (file order) and makes this descriptor its parent.
    void AddChild(const CZelPtr<XmlDescriptor>& child);

    CRuntimeClass* GetWindowClass() const { return m_windowClass; }
    void SetWindowClass(CRuntimeClass* windowClass) { m_windowClass = windowClass; }

    // The property section ends at the first element after it that the
    // descriptor's loader does not take; later property elements are not
    // offered to it.
    bool IsPropertiesClosed() const { return m_propertiesClosed != 0; }
    void CloseProperties() { m_propertiesClosed = 1; }

protected:
    // A descriptor whose loader also takes the given control-type property
    // elements (static names, compared without regard to case).
    explicit XmlDescriptor(std::span<const char* const> typeElements);

    // Clone of `prototype` as a new T (T's default constructor builds the
    // fresh parts).
    template <class T>
    static XmlDescriptor* CloneAs(const T& prototype, LONG shareParts);

private:
    void CopyFrom(const XmlDescriptor& prototype, LONG shareParts);

    LONG m_propertiesClosed = 0;
    CRuntimeClass* m_windowClass = nullptr;
    std::vector<CZelPtr<XmlDescriptor>> m_children;
    CZelPtr<XmlDescriptorLoader> m_loader;
    CZelPtr<XmlDescriptorProperty> m_property;
};

template <class T>
XmlDescriptor* XmlDescriptor::CloneAs(const T& prototype, LONG shareParts) {
    T* copy = new (std::nothrow) T;
    if (copy == nullptr) return nullptr;
    static_cast<XmlDescriptor*>(copy)->CopyFrom(prototype, shareParts);
    return copy;
}
