// The value passed through every element call: an OLE VARIANT plus owned,
// named children with case-insensitive names.
#pragma once

#include "platform/CComVariant.h"
#include "platform/CMap.h"
#include "platform/CString.h"

class CZelVariant {
public:
    using ChildMap = CMap<CString, LPCSTR, CZelVariant*, CZelVariant*>;

    CZelVariant();
    CZelVariant(const CZelVariant& source);
    virtual ~CZelVariant();
    CZelVariant& operator=(const CZelVariant& source);

    // Returns the child of that name, creating an empty one when absent.
    // Never null: if allocation fails, the module-wide empty variant.
    CZelVariant* Child(const char* name);
    CZelVariant* Child(int index);
    CZelVariant* Child(long index);
    bool HasChild(const char* name) const;
    void RemoveChild(const char* name);
    void RemoveAllChildren();
    ChildMap& GetChildren() { return m_children; }
    const ChildMap& GetChildren() const { return m_children; }

    // Text conversion of the value; "" when the value has no text form.
    // The pointer stays valid until the next conversion or destruction.
    const char* GetString();
    LONG GetInt();
    LONG GetLong();
    LONGLONG GetInt64();
    // The pointer-sized VT_UI4 payload, or 0 for any other type.
    ULONG_PTR GetPtr() const;
    void SetPtr(ULONG_PTR value);
    template <class T>
    void SetPtr(T* pointer) {
        SetPtr(reinterpret_cast<ULONG_PTR>(pointer));
    }

    void SetString(const char* text);
    void SetNumber(LONG number);
    void SetInt64(LONGLONG number);
    void SetUInt64(ULONGLONG number);
    CZelVariant& operator=(const char* text) {
        SetString(text);
        return *this;
    }
    CZelVariant& operator=(LONG number) {
        SetNumber(number);
        return *this;
    }

    VARIANT& Value() { return m_value; }
    const VARIANT& Value() const { return m_value; }
    VARTYPE GetType() const { return m_value.vt; }

    // The module-wide empty variant handed out when a child cannot be made.
    static CZelVariant& StaticEmpty();

private:
    // Deep copy of value and children into a variant that has no children.
    void CopyFrom(const CZelVariant& source);
    // Moves the value and children of `other` into this childless variant.
    void TakeFrom(CZelVariant& other);
    void CopyValueFrom(const VARIANT& source);

    CComVariant m_value;
    CString m_text;
    ChildMap m_children;
};
