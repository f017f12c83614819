#include "platform/MMSystem.h"

#include <time.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/HandleTable.h"
#include "platform/WinUser.h"

namespace {

constexpr UINT kMaxDelay = 1000000;
constexpr UINT kKnownFlags = TIME_PERIODIC | TIME_KILL_SYNCHRONOUS;

// One timer event, shared by its thread and by whoever kills it.
struct TimerEvent {
    UINT id = 0;
    UINT delay = 0;
    LPTIMECALLBACK callback = nullptr;
    DWORD_PTR user = 0;
    bool periodic = false;
    bool killSynchronous = false;
    std::mutex mutex;
    std::condition_variable changed;
    bool killed = false;
    bool finished = false;  // no callback runs or will run any more
    DWORD threadId = 0;
};

using TimerEvents = HandleTable<UINT, std::shared_ptr<TimerEvent>>;

// The events of this binary by identifier, counted from 1 and never handed
// out twice. An event stays here until its thread has ended, so that a later
// kill can still wait for it. Never destroyed: timer threads may still end
// while the binary's static objects are being destroyed at exit.
TimerEvents& Events() {
    static TimerEvents* table = new TimerEvents(1, 1);
    return *table;
}

// The timer thread of one event: waits for each due time unless killed,
// calls the callback without holding the event's lock, and tells waiting
// killers when it is done. A callback that overran a due time is called
// again at once, then the rhythm resumes.
void RunEvent(std::shared_ptr<TimerEvent> event) {
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::milliseconds(event->delay);
    std::unique_lock<std::mutex> lock(event->mutex);
    event->threadId = GetCurrentThreadId();
    auto due = Clock::now() + period;
    while (!event->changed.wait_until(lock, due, [&] { return event->killed; })) {
        lock.unlock();
        event->callback(event->id, 0, event->user, 0, 0);
        lock.lock();
        if (!event->periodic) break;
        due += period;
        auto now = Clock::now();
        if (due < now) due = now;
    }
    event->finished = true;
    event->changed.notify_all();
    lock.unlock();
    Events().Remove(event->id);
}

}  // namespace

DWORD timeGetTime() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<DWORD>(static_cast<ULONGLONG>(now.tv_sec) * 1000u +
                              static_cast<ULONGLONG>(now.tv_nsec) / 1000000u);
}

MMRESULT timeSetEvent(UINT delay, UINT /*resolution*/, LPTIMECALLBACK callback, DWORD_PTR user, UINT eventType) {
    if (callback == nullptr || delay == 0 || delay > kMaxDelay || (eventType & ~kKnownFlags) != 0) return 0;
    auto event = std::make_shared<TimerEvent>();
    event->delay = delay;
    event->callback = callback;
    event->user = user;
    event->periodic = (eventType & TIME_PERIODIC) != 0;
    event->killSynchronous = (eventType & TIME_KILL_SYNCHRONOUS) != 0;
    event->id = Events().Add(event);
    if (event->id == 0) return 0;
    try {
        std::thread(RunEvent, event).detach();
    } catch (const std::system_error&) {
        Events().Remove(event->id);
        return 0;
    }
    return event->id;
}

MMRESULT timeKillEvent(UINT id) {
    std::shared_ptr<TimerEvent> event;
    if (!Events().Find(id, &event)) return MMSYSERR_INVALPARAM;
    std::unique_lock<std::mutex> lock(event->mutex);
    event->killed = true;
    event->changed.notify_all();
    if (event->killSynchronous && event->threadId != GetCurrentThreadId())
        event->changed.wait(lock, [&] { return event->finished; });
    return TIMERR_NOERROR;
}
