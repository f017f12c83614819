/*
 * Gives ActionApp the run-time class support from which the factory creates application objects.
 */
#include "action/ActionApp.h"

IMPLEMENT_DYNCREATE(ActionApp, CObject)
