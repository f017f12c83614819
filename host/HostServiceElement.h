// A host element that publishes one of the host's single instances, so that
// a module switches to it in its start-up: the method answers the address
// (see AnswerAddress).
//
//     using ContainerXmlType = HostServiceElement<XmlType, kXmlTypeService>;
#pragma once

#include "action/ActionElementImpl.h"
#include "action/CallElement.h"

// Element and method names under which a service is published.
struct HostServiceNames {
    const char* element;
    const char* method;
};

template <class Service, const HostServiceNames& Names>
class HostServiceElement : public ActionElementImpl<HostServiceElement<Service, Names>> {
public:
    static constexpr const char* kElementName = Names.element;

    HostServiceElement() { this->RegisterMethod(Names.method, &HostServiceElement::GetService); }

    LONG GetService(CZelVariant*, CZelVariant* out) { return AnswerAddress(out, Service::GetInstance()); }
};
