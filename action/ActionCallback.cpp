/*
 * Turns an input variant's subscription keys into a callback and delivers it by calling the named
 * element's method through CallElement, passing on the same input and output.
 */
#include "action/ActionCallback.h"

#include "action/ActionFactory.h"
#include "action/CZelVariant.h"
#include "action/CallElement.h"

ActionCallback ActionCallback::FromVariant(CZelVariant* in) {
    return ActionCallback(in->Child("callback_modulename")->GetString(),
                          in->Child("callback_elementname")->GetString(), in->Child("callback_method")->GetString(),
                          in->Child("broadcast")->GetInt(), in->Child("targetid")->GetInt(),
                          in->Child("createalways")->GetInt());
}

LONG ActionCallback::Deliver(CZelVariant* in, CZelVariant* out) const {
    ActionFactory* factory = ActionFactory::PeekInstance();
    // Without a factory or a module directory there is no route to the target, so E_ABORT comes
    // back and nothing is called.
    if (factory == nullptr || factory->GetModuleDirectory() == nullptr) return E_ABORT;
    return CallElement(m_element, m_method, in, out, m_module, m_broadcast, m_targetId, m_createAlways);
}
