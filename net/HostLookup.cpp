#include "net/HostLookup.h"

#include <atomic>
#include <chrono>
#include <system_error>
#include <thread>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

// How long an unloading binary waits for the lookups still running.
constexpr auto kUnloadWait = std::chrono::seconds(3);

// The helpers still running. Never destroyed: a helper may end after the
// binary's static objects are gone.
struct RunningHelpers {
    std::mutex mutex;
    std::condition_variable ended;
    int count = 0;
};

// Set when the first helper starts.
std::atomic<RunningHelpers*> g_helpers{nullptr};

RunningHelpers& Helpers() {
    static RunningHelpers* helpers = g_helpers = new RunningHelpers;
    return *helpers;
}

// Destroyed when the binary unloads: gives the running helpers, whose code
// goes with it, a bounded time to end first. A binary that never looked a
// name up has nothing to wait for, and makes nothing at its end.
struct HelperWait {
    ~HelperWait() {
        RunningHelpers* helpers = g_helpers.load();
        if (helpers == nullptr) return;
        std::unique_lock<std::mutex> lock(helpers->mutex);
        helpers->ended.wait_for(lock, kUnloadWait, [&] { return helpers->count == 0; });
    }
} g_helperWait;

void HelperStarted() {
    std::lock_guard<std::mutex> lock(Helpers().mutex);
    ++Helpers().count;
}

void HelperEnded() {
    RunningHelpers& helpers = Helpers();
    std::lock_guard<std::mutex> lock(helpers.mutex);
    if (--helpers.count == 0) helpers.ended.notify_all();
}

}  // namespace

bool HostLookup::SystemLookup(const std::string& host, in_addr* address) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) return false;
    *address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
    freeaddrinfo(found);
    return true;
}

std::shared_ptr<HostLookup> HostLookup::Start(Function function, std::string host) {
    if (!function) return nullptr;
    auto lookup = std::make_shared<HostLookup>();
    HelperStarted();
    try {
        std::thread([lookup, function = std::move(function), host = std::move(host)]() mutable {
            {
                // Moved here so that all the helper holds is released before
                // it counts itself ended.
                const std::shared_ptr<HostLookup> state = std::move(lookup);
                const Function call = std::move(function);
                const std::string name = std::move(host);
                in_addr address{};
                const bool found = call(name, &address);
                state->Answer(found, address);
            }
            HelperEnded();
        }).detach();
    } catch (const std::system_error&) {
        HelperEnded();
        return nullptr;
    }
    return lookup;
}

bool HostLookup::Wait(DWORD timeoutMs, in_addr* address) {
    std::unique_lock<std::mutex> lock(m_mutex);
    auto settled = [this] { return m_answered || m_abandoned; };
    if (timeoutMs == 0) {
        m_changed.wait(lock, settled);
    } else {
        m_changed.wait_until(lock, Clock::now() + std::chrono::milliseconds(timeoutMs), settled);
    }
    if (m_abandoned || !m_answered || !m_found) return false;
    *address = m_address;
    return true;
}

void HostLookup::Abandon() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_abandoned = true;
    m_changed.notify_all();
}

void HostLookup::Answer(bool found, const in_addr& address) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answered = true;
    m_found = found;
    m_address = address;
    m_changed.notify_all();
}
