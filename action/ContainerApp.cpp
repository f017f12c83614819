/*
 * Registers ContainerApp for dynamic creation as an ActionApp.
 */
#include "action/ContainerApp.h"

IMPLEMENT_DYNCREATE(ContainerApp, ActionApp)
