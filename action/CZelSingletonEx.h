// Single instance per class and per binary, with a flag telling whether the
// instance in use was adopted from the host (and so is never destroyed here).
#pragma once

#include <new>

#include "platform/WinTypes.h"

template <class T>
class CZelSingletonEx {
public:
    virtual ~CZelSingletonEx() = default;

    // The instance in use, created (and owned) on first use; null only when
    // allocation failed, in which case the next call tries again.
    static T* GetInstance() {
        if (s_instance == nullptr) {
            s_instance = new (std::nothrow) T;
            s_external = 0;
        }
        return s_instance;
    }
    // The instance in use without creating one.
    static T* PeekInstance() { return s_instance; }
    static LONG IsExternal() { return s_external; }

    // Switches to an instance owned by somebody else (the host). The own
    // instance, if any, is destroyed; adopting the current instance again
    // changes nothing.
    static void Adopt(T* external) {
        if (external == nullptr || external == s_instance) return;
        if (s_external == 0 && s_instance != nullptr) delete s_instance;
        s_instance = external;
        s_external = 1;
    }

    // Destroys the instance if it is this binary's own; forgets it either way.
    static void Release() {
        T* instance = s_instance;
        LONG external = s_external;
        s_instance = nullptr;
        s_external = 0;
        if (external == 0 && instance != nullptr) delete instance;
    }

protected:
    CZelSingletonEx() = default;

private:
    static inline T* s_instance = nullptr;
    static inline LONG s_external = 0;
};
