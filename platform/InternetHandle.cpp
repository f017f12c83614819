/*
 * Publishes InternetHandle objects in this binary's table, finds them by value and kind, and
 * closes them as a tree. Open puts the object into the table before registering it with its
 * parent. Close takes the value out of the table, detaches it from the parent, and calls
 * CloseTree. CloseTree marks the object closed under its mutex, aborts it, then takes each
 * recorded child out of the table and closes it. Whichever of Close or a parent's CloseTree takes
 * a value first is the only one that closes it.
 */
#include "platform/InternetHandle.h"

#include <algorithm>
#include <utility>

#include "platform/HandleTable.h"

namespace {

using InternetHandles = HandleTable<HINTERNET, std::shared_ptr<InternetHandle>>;

// A static object: it goes with its binary, so the handles a module leaves
// open are freed when the module unloads.
InternetHandles& Handles() {
    static InternetHandles table(0xCC0004, 4);
    return table;
}

}  // namespace

InternetHandle::InternetHandle(Kind kind, std::shared_ptr<InternetHandle> parent)
    : m_kind(kind), m_parent(std::move(parent)) {
    const InternetHandle* from = m_parent.get();
    // Time-outs are copied from the parent once, at construction; later changes to the parent do
    // not reach existing children.
    connectTimeout = from != nullptr ? from->connectTimeout.load() : kDefaultConnectTimeout;
    sendTimeout = from != nullptr ? from->sendTimeout.load() : kDefaultSendTimeout;
    receiveTimeout = from != nullptr ? from->receiveTimeout.load() : kDefaultReceiveTimeout;
}

HINTERNET InternetHandle::Open(std::shared_ptr<InternetHandle> handle) {
    // The parent is copied here because `handle` is moved into the table on the next line.
    std::shared_ptr<InternetHandle> parent = handle->m_parent;
    HINTERNET value = Handles().Add(std::move(handle));
    if (value == nullptr) {
        SetLastError(ERROR_INTERNET_OUT_OF_HANDLES);
        return nullptr;
    }
    // A parent closed since the caller found it took no note of this child:
    // the child goes at once, as if closed with it.
    if (parent != nullptr && !parent->AdoptChild(value)) {
        // The only reference to the child object was in the table, so taking it out here drops the
        // child.
        Handles().Take(value, nullptr);
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return value;
}

std::shared_ptr<InternetHandle> InternetHandle::Find(HINTERNET value, Kind kind) {
    std::shared_ptr<InternetHandle> handle = FindAny(value);
    // An unknown value has already had its error set by FindAny.
    if (handle != nullptr && handle->m_kind != kind) {
        SetLastError(ERROR_INTERNET_INCORRECT_HANDLE_TYPE);
        return nullptr;
    }
    return handle;
}

std::shared_ptr<InternetHandle> InternetHandle::FindAny(HINTERNET value) {
    std::shared_ptr<InternetHandle> handle;
    if (!Handles().Find(value, &handle)) SetLastError(ERROR_INVALID_HANDLE);
    return handle;
}

bool InternetHandle::Close(HINTERNET value) {
    std::shared_ptr<InternetHandle> handle;
    if (!Handles().Take(value, &handle)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    // The parent's later CloseTree then skips this value; if the parent was already closed, its
    // Take of this value would fail anyway.
    if (handle->m_parent != nullptr) handle->m_parent->ForgetChild(value);
    handle->CloseTree();
    return true;
}

bool InternetHandle::IsClosed() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_closed;
}

bool InternetHandle::AdoptChild(HINTERNET child) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_closed) return false;
    m_children.push_back(child);
    return true;
}

void InternetHandle::ForgetChild(HINTERNET child) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_children.erase(std::remove(m_children.begin(), m_children.end(), child), m_children.end());
}

void InternetHandle::CloseTree() {
    std::vector<HINTERNET> children;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A second close of the same object returns here, so Abort runs at most once.
        if (m_closed) return;
        m_closed = true;
        // Children are closed after the lock is released, because each child's CloseTree locks its
        // own mutex.
        children.swap(m_children);
    }
    Abort();
    for (HINTERNET value : children) {
        std::shared_ptr<InternetHandle> child;
        // A child closed meanwhile by its own handle is already gone.
        if (Handles().Take(value, &child)) child->CloseTree();
    }
}
