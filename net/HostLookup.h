// A host-name lookup that its waiter can give up on. The lookup runs on a
// detached helper thread of its own; Wait returns when it answers, when
// Abandon is called (from any thread) or when the time-out passes, whichever
// comes first. The helper and the waiter share the lookup's state, so an
// answer that comes after the waiter has gone is simply dropped, and the
// state is freed by whichever of them lets go last.
//
// A binary that is unloaded (or a process that ends) while lookups still
// run waits a few seconds for them first, since their helpers run its code.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/WinSock.h"

class HostLookup {
public:
    // Looks `host` up: true with its address, false when it has none. May
    // take as long as it likes; nobody waits for it beyond the time-out.
    using Function = std::function<bool(const std::string& host, in_addr* address)>;

    // The system's resolver: the first IPv4 address the name lookup gives.
    static bool SystemLookup(const std::string& host, in_addr* address);

    // Starts `function` for `host` on a helper thread; null when no thread
    // could be started.
    static std::shared_ptr<HostLookup> Start(Function function, std::string host);

    // Waits for the answer at most `timeoutMs` milliseconds (0: without
    // limit). True with the address when the lookup found one in time; false
    // when it found none, the time ran out or the lookup was abandoned.
    bool Wait(DWORD timeoutMs, in_addr* address);
    // Ends a Wait at once and every later one; any thread.
    void Abandon();

    HostLookup() = default;
    HostLookup(const HostLookup&) = delete;
    HostLookup& operator=(const HostLookup&) = delete;

private:
    void Answer(bool found, const in_addr& address);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_answered = false;
    bool m_found = false;
    bool m_abandoned = false;
    in_addr m_address{};
};
