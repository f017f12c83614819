// Re-entrant lock with the platform's critical-section interface.
#pragma once

#include <pthread.h>

#include "platform/WinTypes.h"

// The flag is set by InitializeCriticalSection and cleared by DeleteCriticalSection.
struct CRITICAL_SECTION {
    pthread_mutex_t mutex;
    BOOL initialized;
};
using LPCRITICAL_SECTION = CRITICAL_SECTION*;

void InitializeCriticalSection(LPCRITICAL_SECTION section);
void DeleteCriticalSection(LPCRITICAL_SECTION section);
void EnterCriticalSection(LPCRITICAL_SECTION section);
BOOL TryEnterCriticalSection(LPCRITICAL_SECTION section);
void LeaveCriticalSection(LPCRITICAL_SECTION section);

// Holds a critical section for the lifetime of a scope.
class CCriticalSectionLock {
public:
    // Enters at construction and leaves at destruction, so the section must be initialized first
    // and outlive the lock; copying is deleted so each lock leaves exactly once.
    explicit CCriticalSectionLock(LPCRITICAL_SECTION section) : m_section(section) { EnterCriticalSection(section); }
    ~CCriticalSectionLock() { LeaveCriticalSection(m_section); }
    CCriticalSectionLock(const CCriticalSectionLock&) = delete;
    CCriticalSectionLock& operator=(const CCriticalSectionLock&) = delete;

private:
    LPCRITICAL_SECTION m_section;
};
