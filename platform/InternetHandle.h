// An open handle of the internet library's stand-in (a root, a connection or
// a request) and the table of this binary's handles.
//
// Objects are shared: the table holds one reference while the handle is
// open, each call running on it another, and each child its parent, so an
// object lives until the last of them lets go. Close removes the handle from
// the table at once, marks the object closed, aborts what runs on it and
// closes its children; a call holding the object then fails. Handle values
// are never handed out twice.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/InternetTransfer.h"
#include "platform/WinInet.h"

class InternetHandle {
public:
    enum class Kind { Root, Connection, Request };

    InternetHandle(Kind kind, std::shared_ptr<InternetHandle> parent);
    virtual ~InternetHandle() = default;
    InternetHandle(const InternetHandle&) = delete;
    InternetHandle& operator=(const InternetHandle&) = delete;

    // Publishes `handle` under a new handle value and records it with its
    // parent; null (with the last error set) when the table is spent or the
    // parent was closed meanwhile.
    static HINTERNET Open(std::shared_ptr<InternetHandle> handle);
    // The open object behind `value` when it is of `kind`; null with
    // ERROR_INVALID_HANDLE or ERROR_INTERNET_INCORRECT_HANDLE_TYPE set.
    static std::shared_ptr<InternetHandle> Find(HINTERNET value, Kind kind);
    // The open object behind `value` of any kind; null with
    // ERROR_INVALID_HANDLE set.
    static std::shared_ptr<InternetHandle> FindAny(HINTERNET value);
    // Closes the handle and those opened under it; false (with
    // ERROR_INVALID_HANDLE set) when it is not open.
    static bool Close(HINTERNET value);

    Kind GetKind() const { return m_kind; }
    const std::shared_ptr<InternetHandle>& Parent() const { return m_parent; }
    bool IsClosed() const;
    InternetTimeouts Timeouts() const { return {connectTimeout, sendTimeout, receiveTimeout}; }

    std::atomic<DWORD> connectTimeout;
    std::atomic<DWORD> sendTimeout;
    std::atomic<DWORD> receiveTimeout;

protected:
    // Ends whatever runs on the handle in other threads; called once, by
    // the close, after IsClosed has turned true.
    virtual void Abort() {}

private:
    // Records `child`; false when this handle is closed.
    bool AdoptChild(HINTERNET child);
    void ForgetChild(HINTERNET child);
    // Marks the object closed, aborts it and closes its children.
    void CloseTree();

    const Kind m_kind;
    // Kept alive by its children, so a running call can reach it.
    const std::shared_ptr<InternetHandle> m_parent;
    mutable std::mutex m_mutex;
    bool m_closed = false;            // under m_mutex
    std::vector<HINTERNET> m_children;  // under m_mutex; the open ones
};
