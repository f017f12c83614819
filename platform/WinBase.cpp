#include "platform/WinBase.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/HandleTable.h"
#include "platform/WinUser.h"
#include "platform/WindowSystem.h"

namespace {

// A waitable object: an event, or a thread that signals when it has ended.
// Its state is guarded by its own lock; waiters sleep on `changed`.
struct KernelObject {
    enum class Kind { Event, Thread };

    KernelObject(Kind kind, bool manualReset, bool signalled)
        : kind(kind), manualReset(manualReset), signalled(signalled) {}

    const Kind kind;
    const bool manualReset;
    std::mutex mutex;
    std::condition_variable changed;
    bool signalled;
    // Threads only.
    bool started = false;  // the thread has told its identifier
    DWORD threadId = 0;
    DWORD suspendCount = 0;
    DWORD exitCode = STILL_ACTIVE;
};

using KernelObjects = HandleTable<HANDLE, std::shared_ptr<KernelObject>>;

// The handles of this binary, never handed out twice, so a stale handle can
// never reach a newer object. Never destroyed: threads may still wait or end
// while the binary's static objects are being destroyed at exit.
KernelObjects& Handles() {
    static KernelObjects* table = new KernelObjects(0x1004, 4);
    return *table;
}

std::shared_ptr<KernelObject> FindObject(HANDLE handle) {
    std::shared_ptr<KernelObject> object;
    Handles().Find(handle, &object);
    return object;
}

// The object behind `handle` when it is of `kind`.
std::shared_ptr<KernelObject> FindObject(HANDLE handle, KernelObject::Kind kind) {
    std::shared_ptr<KernelObject> object = FindObject(handle);
    return object && object->kind == kind ? object : nullptr;
}

struct ThreadStart {
    std::shared_ptr<KernelObject> object;
    LPTHREAD_START_ROUTINE start;
    LPVOID parameter;
};

// Body of every thread made by CreateThread: tells its identifier, waits
// while suspended, runs the function, then signals its object.
void RunThread(ThreadStart start) {
    KernelObject& object = *start.object;
    {
        std::unique_lock<std::mutex> lock(object.mutex);
        object.threadId = GetCurrentThreadId();
        object.started = true;
        object.changed.notify_all();
        object.changed.wait(lock, [&] { return object.suspendCount == 0; });
    }
    DWORD exitCode = start.start(start.parameter);
    std::lock_guard<std::mutex> lock(object.mutex);
    object.exitCode = exitCode;
    object.signalled = true;
    object.changed.notify_all();
}

}  // namespace

BOOL CloseHandle(HANDLE object) { return Handles().Remove(object) ? TRUE : FALSE; }

HANDLE CreateEventA(LPSECURITY_ATTRIBUTES /*attributes*/, BOOL manualReset, BOOL initialState, LPCSTR name) {
    if (name != nullptr && *name != '\0') return nullptr;
    return Handles().Add(
        std::make_shared<KernelObject>(KernelObject::Kind::Event, manualReset != FALSE, initialState != FALSE));
}

BOOL SetEvent(HANDLE event) {
    std::shared_ptr<KernelObject> object = FindObject(event, KernelObject::Kind::Event);
    if (!object) return FALSE;
    std::lock_guard<std::mutex> lock(object->mutex);
    object->signalled = true;
    object->changed.notify_all();
    return TRUE;
}

BOOL ResetEvent(HANDLE event) {
    std::shared_ptr<KernelObject> object = FindObject(event, KernelObject::Kind::Event);
    if (!object) return FALSE;
    std::lock_guard<std::mutex> lock(object->mutex);
    object->signalled = false;
    return TRUE;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
    std::shared_ptr<KernelObject> object = FindObject(handle);
    if (!object) return WAIT_FAILED;
    std::unique_lock<std::mutex> lock(object->mutex);
    auto signalled = [&] { return object->signalled; };
    if (milliseconds == INFINITE)
        object->changed.wait(lock, signalled);
    else if (!object->changed.wait_for(lock, std::chrono::milliseconds(milliseconds), signalled))
        return WAIT_TIMEOUT;
    if (!object->manualReset) object->signalled = false;
    return WAIT_OBJECT_0;
}

HANDLE CreateThread(LPSECURITY_ATTRIBUTES /*attributes*/, SIZE_T /*stackSize*/, LPTHREAD_START_ROUTINE start,
                    LPVOID parameter, DWORD creationFlags, LPDWORD threadId) {
    if (start == nullptr) return nullptr;
    auto object = std::make_shared<KernelObject>(KernelObject::Kind::Thread, true, false);
    object->suspendCount = (creationFlags & CREATE_SUSPENDED) != 0 ? 1 : 0;
    try {
        std::thread(RunThread, ThreadStart{object, start, parameter}).detach();
    } catch (const std::system_error&) {
        return nullptr;
    }
    DWORD id = 0;
    {
        std::unique_lock<std::mutex> lock(object->mutex);
        object->changed.wait(lock, [&] { return object->started; });
        id = object->threadId;
    }
    if (threadId != nullptr) *threadId = id;
    return Handles().Add(std::move(object));
}

DWORD ResumeThread(HANDLE thread) {
    std::shared_ptr<KernelObject> object = FindObject(thread, KernelObject::Kind::Thread);
    if (!object) return static_cast<DWORD>(-1);
    std::lock_guard<std::mutex> lock(object->mutex);
    DWORD previous = object->suspendCount;
    if (previous > 0 && --object->suspendCount == 0) object->changed.notify_all();
    return previous;
}

BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode) {
    std::shared_ptr<KernelObject> object = FindObject(thread, KernelObject::Kind::Thread);
    if (!object || exitCode == nullptr) return FALSE;
    std::lock_guard<std::mutex> lock(object->mutex);
    *exitCode = object->exitCode;
    return TRUE;
}

void Sleep(DWORD milliseconds) {
    if (milliseconds == 0)
        std::this_thread::yield();
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

DWORD GetTickCount() { return static_cast<DWORD>(WindowSystem::Get().Clock().Now()); }
