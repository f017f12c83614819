/*
 * Defines the root class's run-time class record and its empty virtuals, plus the two
 * CRuntimeClass queries: creating an object through the stored creator, and testing derivation by
 * following base links.
 */
#include "platform/CObject.h"

#include <cstring>

// The null creator makes CreateObject return null for CObject, and the null base ends every
// IsDerivedFrom walk.
CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr, nullptr};

CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }
void CObject::Serialize(CArchive&) {}
void CObject::AssertValid() const {}
void CObject::Dump(CDumpContext&) const {}

CObject* CRuntimeClass::CreateObject() const {
    if (m_pfnCreateObject == nullptr) return nullptr;
    return m_pfnCreateObject();
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    // A class counts as derived from itself, because the walk compares this record before moving
    // to its base.
    for (const CRuntimeClass* cls = this; cls != nullptr; cls = cls->m_pBaseClass)
        if (cls == base) return TRUE;
    return FALSE;
}
