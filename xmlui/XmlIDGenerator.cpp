#include "xmlui/XmlIDGenerator.h"

namespace {

constexpr UINT kBuckets = 100;
constexpr UINT kLastID = 0xFFFFFFFFu;

}  // namespace

XmlIDGenerator::XmlIDGenerator() { m_ids.InitHashTable(kBuckets); }

UINT XmlIDGenerator::GetID(LPCSTR name) {
    if (name == nullptr) return 0;
    UINT id = FindID(name);
    if (id != 0) return id;
    // Once every identifier is spent, new names get none rather than one
    // that wrapped round to an identifier already in use.
    if (m_next == kLastID) return 0;
    m_ids.SetAt(name, ++m_next);
    return m_next;
}

UINT XmlIDGenerator::FindID(LPCSTR name) const {
    UINT id = 0;
    if (name == nullptr || !m_ids.Lookup(name, id)) return 0;
    return id;
}
