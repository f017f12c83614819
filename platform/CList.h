// Doubly linked list with the interface of the platform's collection class.
#pragma once

#include "platform/Position.h"
#include "platform/WinTypes.h"

template <class TYPE, class ARG_TYPE = const TYPE&>
class CList {
public:
    explicit CList(INT_PTR blockSize = 10) : m_blockSize(blockSize) {}
    ~CList() { RemoveAll(); }
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;

    INT_PTR GetCount() const { return m_count; }
    INT_PTR GetSize() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }

    // GetHead and GetTail require a non-empty list, since they dereference the end node directly.
    TYPE& GetHead() { return m_head->data; }
    TYPE& GetTail() { return m_tail->data; }
    POSITION GetHeadPosition() const { return ToPosition(m_head); }
    POSITION GetTailPosition() const { return ToPosition(m_tail); }

    // Returns the element at position and advances it. The position becomes null after the tail,
    // so a loop runs while the position is non-null.
    TYPE& GetNext(POSITION& position) {
        Node* node = ToNode(position);
        position = ToPosition(node->next);
        return node->data;
    }
    const TYPE& GetNext(POSITION& position) const {
        Node* node = ToNode(position);
        position = ToPosition(node->next);
        return node->data;
    }
    TYPE& GetPrev(POSITION& position) {
        Node* node = ToNode(position);
        position = ToPosition(node->prev);
        return node->data;
    }
    TYPE& GetAt(POSITION position) { return ToNode(position)->data; }
    const TYPE& GetAt(POSITION position) const { return ToNode(position)->data; }

    POSITION AddTail(ARG_TYPE value) {
        Node* node = new Node{m_tail, nullptr, value};
        (m_tail ? m_tail->next : m_head) = node;
        m_tail = node;
        ++m_count;
        return ToPosition(node);
    }
    POSITION AddHead(ARG_TYPE value) {
        Node* node = new Node{nullptr, m_head, value};
        (m_head ? m_head->prev : m_tail) = node;
        m_head = node;
        ++m_count;
        return ToPosition(node);
    }
    // Appends a copy of every element of another list. Only the elements
    // present at the call are copied, so a list may append itself.
    void AddTail(const CList* other) {
        if (other == nullptr) return;
        Node* node = other->m_head;
        // Counting down from the starting count stops before nodes this loop appends. A list of 2
        // that appends itself ends with 4.
        for (INT_PTR left = other->m_count; left > 0 && node; --left, node = node->next) AddTail(node->data);
    }

    void RemoveAt(POSITION position) {
        Node* node = ToNode(position);
        (node->prev ? node->prev->next : m_head) = node->next;
        (node->next ? node->next->prev : m_tail) = node->prev;
        --m_count;
        delete node;  // unlinked first: the element's destructor may re-enter the list
    }
    void RemoveAll() {
        while (m_head) RemoveAt(ToPosition(m_head));
    }

    POSITION Find(ARG_TYPE value, POSITION startAfter = nullptr) const {
        // The search starts after startAfter, so passing the previous match finds the next one.
        Node* node = startAfter ? ToNode(startAfter)->next : m_head;
        for (; node; node = node->next)
            if (node->data == value) return ToPosition(node);
        return nullptr;
    }

private:
    struct Node {
        Node* prev;
        Node* next;
        TYPE data;
    };
    // A POSITION is the node's own address and stays valid until that node is removed.
    static POSITION ToPosition(Node* node) { return reinterpret_cast<POSITION>(node); }
    static Node* ToNode(POSITION position) { return reinterpret_cast<Node*>(position); }

    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    INT_PTR m_count = 0;
    INT_PTR m_blockSize;
};
