// Chained hash map with the interface of the platform's collection class:
// a fixed bucket table chosen by InitHashTable, enumeration in bucket order.
#pragma once

#include <cstring>
#include <type_traits>
#include <utility>

#include "platform/CString.h"
#include "platform/Position.h"
#include "platform/WinTypes.h"

// Hash of a key. Integers and handles (any pointer type) hash by their value
// shifted right by four bits; strings by the classic multiply-by-33 hash of
// their bytes.
template <class ARG_KEY>
inline UINT HashKey(ARG_KEY key) {
    // Pointer keys hash by address: 0x1000 >> 4 gives 0x100.
    if constexpr (std::is_pointer_v<ARG_KEY>)
        return static_cast<UINT>(reinterpret_cast<ULONG_PTR>(key) >> 4);
    else
        return static_cast<UINT>(static_cast<ULONG_PTR>(key) >> 4);
}
template <>
inline UINT HashKey<LPCSTR>(LPCSTR key) {
    UINT hash = 0;
    if (key)
        while (*key) hash = (hash << 5) + hash + static_cast<BYTE>(*key++);
    return hash;
}
template <>
inline UINT HashKey<const CString&>(const CString& key) {
    return HashKey<LPCSTR>(key.GetString());
}

template <class KEY, class ARG_KEY>
inline bool CompareElements(const KEY& stored, ARG_KEY key) {
    return stored == key;
}
template <>
inline bool CompareElements<CString, LPCSTR>(const CString& stored, LPCSTR key) {
    // A null key compares equal to an empty stored string.
    return std::strcmp(stored.GetString(), key ? key : "") == 0;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap {
public:
    explicit CMap(INT_PTR blockSize = 10) : m_blockSize(blockSize) {}
    ~CMap() {
        RemoveAll();
        delete[] m_table;
    }
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;

    // Sets the bucket count; takes effect only while the map is empty.
    void InitHashTable(UINT hashSize, BOOL allocNow = TRUE) {
        // Ignored while entries exist, because their buckets depend on the current size; a zero
        // size would make the bucket modulo divide by zero.
        if (m_count != 0 || hashSize == 0) return;
        delete[] m_table;
        m_table = nullptr;
        m_hashSize = hashSize;
        // With allocNow FALSE, the table is made on the first insertion.
        if (allocNow) AllocTable();
    }
    UINT GetHashTableSize() const { return m_hashSize; }
    INT_PTR GetBlockSize() const { return m_blockSize; }
    INT_PTR GetCount() const { return m_count; }
    INT_PTR GetSize() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }

    // The found value is copied out; the map keeps its own.
    BOOL Lookup(ARG_KEY key, VALUE& value) const {
        const Assoc* assoc = Find(key);
        if (assoc == nullptr) return FALSE;
        value = assoc->value;
        return TRUE;
    }
    // Pointer to the stored value, or null; never inserts.
    VALUE* PLookup(ARG_KEY key) {
        Assoc* assoc = Find(key);
        return assoc ? &assoc->value : nullptr;
    }
    VALUE& operator[](ARG_KEY key) {
        Assoc* assoc = Find(key);
        if (assoc != nullptr) return assoc->value;
        // The table is allocated lazily on first insertion, with 17 buckets unless InitHashTable
        // set another count.
        if (m_table == nullptr) AllocTable();
        UINT bucket = HashKey<ARG_KEY>(key) % m_hashSize;
        // A new entry goes at the front of its bucket, with a default-constructed value and the
        // key converted to KEY.
        assoc = new Assoc{m_table[bucket], KEY(key), VALUE()};
        m_table[bucket] = assoc;
        ++m_count;
        return assoc->value;
    }
    // SetAt inserts the key when it is missing, then assigns.
    void SetAt(ARG_KEY key, ARG_VALUE value) { (*this)[key] = value; }

    BOOL RemoveKey(ARG_KEY key) {
        if (m_table == nullptr) return FALSE;
        // link points at whichever pointer leads to the current entry, so unlinking works for the
        // bucket's first entry too.
        Assoc** link = &m_table[HashKey<ARG_KEY>(key) % m_hashSize];
        for (Assoc* assoc = *link; assoc != nullptr; link = &assoc->next, assoc = assoc->next) {
            if (CompareElements<KEY, ARG_KEY>(assoc->key, key)) {
                *link = assoc->next;
                --m_count;
                delete assoc;  // value destructor may run arbitrary code: unlink first
                return TRUE;
            }
        }
        return FALSE;
    }
    void RemoveAll() {
        if (m_table == nullptr) return;
        // The table itself is kept, so the bucket count survives RemoveAll.
        for (UINT i = 0; i < m_hashSize; ++i) {
            while (Assoc* assoc = m_table[i]) {
                m_table[i] = assoc->next;
                --m_count;
                delete assoc;
            }
        }
    }

    // On an empty map, or one whose table was never made, the start position is null.
    POSITION GetStartPosition() const { return ToPosition(FirstFrom(0)); }
    void GetNextAssoc(POSITION& position, KEY& key, VALUE& value) const {
        Assoc* assoc = reinterpret_cast<Assoc*>(position);
        key = assoc->key;
        value = assoc->value;
        Assoc* next = assoc->next;
        // At the end of a chain, the key is rehashed to find its bucket, and the scan continues
        // from the next bucket. With 17 buckets and a key in bucket 5, it resumes at 6.
        if (next == nullptr) next = FirstFrom(HashKey<ARG_KEY>(assoc->key) % m_hashSize + 1);
        position = ToPosition(next);
    }

private:
    struct Assoc {
        Assoc* next;
        KEY key;
        VALUE value;
    };

    void AllocTable() {
        m_table = new Assoc*[m_hashSize];
        for (UINT i = 0; i < m_hashSize; ++i) m_table[i] = nullptr;
    }
    Assoc* Find(ARG_KEY key) const {
        if (m_table == nullptr) return nullptr;
        for (Assoc* assoc = m_table[HashKey<ARG_KEY>(key) % m_hashSize]; assoc; assoc = assoc->next)
            if (CompareElements<KEY, ARG_KEY>(assoc->key, key)) return assoc;
        return nullptr;
    }
    Assoc* FirstFrom(UINT bucket) const {
        if (m_table == nullptr) return nullptr;
        for (UINT i = bucket; i < m_hashSize; ++i)
            if (m_table[i]) return m_table[i];
        return nullptr;
    }
    static POSITION ToPosition(Assoc* assoc) { return reinterpret_cast<POSITION>(assoc); }

    Assoc** m_table = nullptr;
    // 17 buckets unless InitHashTable sets another count before the first insertion.
    UINT m_hashSize = 17;
    INT_PTR m_count = 0;
    INT_PTR m_blockSize;
};
