// Opaque iteration position of the platform's collection classes.
#pragma once

struct __POSITION {};
using POSITION = __POSITION*;
