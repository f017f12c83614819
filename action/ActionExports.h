// The three functions a module exports, and their pointer types for the
// host's lookups. The definitions are compiled into each module only.
#pragma once

#include "platform/WinTypes.h"

class ActionFactory;

// Called once per registered element name with the caller's user value.
using PFN_ActionElementEnum = BOOL (*)(const char* elementName, ULONG_PTR userValue);
using PFN_AfxCreateActionFactory = ActionFactory* (*)();
using PFN_AfxEnumActionElement = BOOL (*)(PFN_ActionElementEnum callback, ULONG_PTR userValue);
using PFN_AfxReleaseActionFactory = void (*)();

#define TETRAD_EXPORT extern "C" __attribute__((visibility("default")))
