// Base for concrete elements: adds the class's own method table, keyed by
// lower-cased name, whose entries hide base methods of the same name.
//
//     class ContainerExample : public ActionElementImpl<ContainerExample> {
//     public:
//         static constexpr const char* kElementName = "ContainerExample";
//         ContainerExample() { RegisterMethod("GetValue", &ContainerExample::GetValue); }
//         LONG GetValue(CZelVariant* in, CZelVariant* out);
//     };
#pragma once

#include "action/ActionElement.h"

template <class Derived>
class ActionElementImpl : public ActionElement {
public:
    using DerivedMethod = LONG (Derived::*)(CZelVariant* in, CZelVariant* out);

    ActionElementImpl() : m_ownMethods(10) { m_ownMethods.InitHashTable(17); }

    LONG Invoke(const char* method, CZelVariant* in, CZelVariant* out) override {
        CString name(method);
        name.MakeLower();
        if (name.IsEmpty()) return E_FAIL;
        if (IsFiring(name)) return kReenteredEventResult;
        DerivedMethod member = nullptr;
        if (!m_ownMethods.Lookup(name, member)) return ActionElement::Invoke(method, in, out);
        LONG result = (static_cast<Derived*>(this)->*member)(in, out);
        if (result != E_FAIL) FireCallbacks(name, in, out, result);
        return result;
    }

protected:
    using ActionElement::RegisterMethod;
    BOOL RegisterMethod(const char* name, DerivedMethod method) {
        CString key(name);
        key.MakeLower();
        if (key.IsEmpty()) return FALSE;
        m_ownMethods.SetAt(key, method);
        return TRUE;
    }

private:
    CMap<CString, LPCSTR, DerivedMethod, DerivedMethod> m_ownMethods;
};

// The creator function registered with the factory: allocates the element,
// names it and attaches the window it also is, if any (a window that already
// has a handle is bound to the element). The factory wraps the result in its
// CZelPtr, which owns the whole object, window part included.
template <class T>
ActionElement* CreateActionElement() {
    T* object = new (std::nothrow) T;
    if (object == nullptr) return nullptr;
    ActionElement* element = object;
    element->SetName(T::kElementName);
    if (CWnd* window = dynamic_cast<CWnd*>(element)) element->AttachWindow(window);
    return element;
}
