/*
 * Builds the critical-section calls on a pthread mutex of recursive type, so one thread may enter
 * repeatedly and must leave once per entry. The initialized flag makes a second delete, or
 * deleting a never-initialized section, do nothing.
 */
#include "platform/CriticalSection.h"

void InitializeCriticalSection(LPCRITICAL_SECTION section) {
    pthread_mutexattr_t attr;
    pthread_mutexattr_init(&attr);
    pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&section->mutex, &attr);
    pthread_mutexattr_destroy(&attr);
    section->initialized = TRUE;
}

void DeleteCriticalSection(LPCRITICAL_SECTION section) {
    if (!section->initialized) return;
    pthread_mutex_destroy(&section->mutex);
    section->initialized = FALSE;
}

void EnterCriticalSection(LPCRITICAL_SECTION section) { pthread_mutex_lock(&section->mutex); }

BOOL TryEnterCriticalSection(LPCRITICAL_SECTION section) {
    return pthread_mutex_trylock(&section->mutex) == 0 ? TRUE : FALSE;
}

void LeaveCriticalSection(LPCRITICAL_SECTION section) { pthread_mutex_unlock(&section->mutex); }
