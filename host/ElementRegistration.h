// Registers an element class with a factory under its element name:
//
//     RegisterElementClass<ContainerClientInfo>(*ActionFactory::GetInstance());
#pragma once

#include "action/ActionElementImpl.h"
#include "action/ActionFactory.h"

template <class T>
BOOL RegisterElementClass(ActionFactory& factory) {
    return factory.RegisterElement(T::kElementName, &CreateActionElement<T>);
}
