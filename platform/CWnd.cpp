#include "platform/CWnd.h"

#include <new>

IMPLEMENT_DYNAMIC(CWnd, CObject)
