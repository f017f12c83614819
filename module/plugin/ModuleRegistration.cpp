// Registers the module's element classes and its application class at load,
// before the host calls any export, in the module's registration order.
#include "action/ActionFactory.h"
#include "lobby/ContainerClickStat.h"
#include "lobby/ContainerGame_MsgShowChatWindow.h"
#include "lobby/ContainerGame_MsgSkinChangeNtf.h"
#include "lobby/ContainerMastersChannelAlert.h"
#include "lobby/ContainerMakeRoomBox.h"
#include "lobby/ContainerRoomInfoFormat.h"
#include "lobby/ContainerRoomListFormat.h"
#include "lobby/ContainerScoreFormat.h"
#include "lobby/ContainerSequenceGameStateTetrad.h"
#include "lobby/ContainerUserProfileFormat.h"
#include "module/ContainerAction.h"
#include "module/ContainerApp.h"

namespace {

template <class T>
void Register(ActionFactory* factory) {
    // The creation function is stored under T's element name, which is the name callers later pass
    // to reach T.
    factory->RegisterElement(T::kElementName, &CreateActionElement<T>);
}

struct ModuleRegistration {
    ModuleRegistration() {
        ActionFactory* factory = ActionFactory::GetInstance();
        // With no factory instance, nothing is registered and the module offers no elements.
        if (factory == nullptr) return;
        Register<ContainerSequenceGameStateTetrad>(factory);
        Register<ContainerAction>(factory);
        factory->SetAppClass(RUNTIME_CLASS(ContainerApp));
        Register<ContainerGame_MsgShowChatWindow>(factory);
        Register<ContainerGame_MsgSkinChangeNtf>(factory);
        Register<ContainerRoomInfoFormat>(factory);
        Register<ContainerRoomListFormat>(factory);
        Register<ContainerScoreFormat>(factory);
        Register<ContainerUserProfileFormat>(factory);
        Register<ContainerClickStat>(factory);
        Register<ContainerMastersChannelAlert>(factory);
        Register<ContainerMakeRoomBox>(factory);
    }
};

// Constructing this namespace-scope object during static initialization is what runs the
// registration; the object holds no data and nothing reads it.
const ModuleRegistration g_registration;

}  // namespace
