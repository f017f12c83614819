// One subscription: when the event method of an element completes, the named
// method of the named element (in the named or any module) is called with the
// same input and output.
#pragma once

#include "platform/CString.h"

class CZelVariant;

class ActionCallback {
public:
    ActionCallback() = default;
    ActionCallback(const char* module, const char* element, const char* method, LONG broadcast = 0,
                   LONG targetId = 0, LONG createAlways = 0)
        : m_module(module), m_element(element), m_method(method), m_broadcast(broadcast), m_targetId(targetId),
          m_createAlways(createAlways) {}
    virtual ~ActionCallback() = default;

    // Reads the subscription keys of an input variant ("callback_modulename",
    // "callback_elementname", "callback_method", "broadcast", "targetid",
    // "createalways").
    static ActionCallback FromVariant(CZelVariant* in);

    // Calls the target by name; E_ABORT when the module has no host connection.
    LONG Deliver(CZelVariant* in, CZelVariant* out) const;

    // Names compare exactly (case-sensitive), numbers by value.
    friend bool operator==(const ActionCallback& a, const ActionCallback& b) {
        return a.m_module == b.m_module && a.m_element == b.m_element && a.m_method == b.m_method &&
               a.m_broadcast == b.m_broadcast && a.m_targetId == b.m_targetId &&
               a.m_createAlways == b.m_createAlways;
    }

    CString m_module;
    CString m_element;
    CString m_method;
    LONG m_broadcast = 0;
    LONG m_targetId = 0;
    LONG m_createAlways = 0;
};
