/*
 * Hands each host lobby element class to the factory through RegisterElementClass, one call per
 * class, 26 in all. The factory is the only state it touches: nothing is read back or returned.
 * Each element it registers later answers from whatever LobbyModel is active when the element is
 * called, not from data captured here. Adding a new lobby element therefore means including its
 * header and adding one more RegisterElementClass line in this function.
 */
#include "host/lobby/HostLobbyElements.h"

#include "host/ElementRegistration.h"
#include "host/lobby/ContainerAgent_UserMenu.h"
#include "host/lobby/ContainerBuyMessageBox.h"
#include "host/lobby/ContainerCheckUserOpenLv.h"
#include "host/lobby/ContainerClientInfo.h"
#include "host/lobby/ContainerGameItemButton.h"
#include "host/lobby/ContainerGameOptionConfig.h"
#include "host/lobby/ContainerGameRoomInfo.h"
#include "host/lobby/ContainerImgListInfo.h"
#include "host/lobby/ContainerItemFormat.h"
#include "host/lobby/ContainerLevelFormat.h"
#include "host/lobby/ContainerMessageBox.h"
#include "host/lobby/ContainerMoneyFormat.h"
#include "host/lobby/ContainerNetworkInfo.h"
#include "host/lobby/ContainerPlaytimeFormat.h"
#include "host/lobby/ContainerPrivateGameSetting.h"
#include "host/lobby/ContainerRegistryInfo.h"
#include "host/lobby/ContainerRoomInfo.h"
#include "host/lobby/ContainerRoomListFilter.h"
#include "host/lobby/ContainerRoomListView.h"
#include "host/lobby/ContainerSequence.h"
#include "host/lobby/ContainerSequenceGameStateEx.h"
#include "host/lobby/ContainerSortOptionButton.h"
#include "host/lobby/ContainerSystemMsgBox.h"
#include "host/lobby/ContainerTalkMessage.h"
#include "host/lobby/ContainerUserInfo.h"
#include "host/lobby/ContainerWebClientBox.h"

// Every call takes the class as its template argument and only the shared factory as input, so the
// calls do not depend on one another's results.
void RegisterHostLobbyElements(ActionFactory& factory) {
    RegisterElementClass<ContainerRoomListFilter>(factory);
    RegisterElementClass<ContainerGameOptionConfig>(factory);
    RegisterElementClass<ContainerImgListInfo>(factory);
    RegisterElementClass<ContainerSystemMsgBox>(factory);
    RegisterElementClass<ContainerNetworkInfo>(factory);
    RegisterElementClass<ContainerRoomInfo>(factory);
    RegisterElementClass<ContainerSortOptionButton>(factory);
    RegisterElementClass<ContainerGameRoomInfo>(factory);
    RegisterElementClass<ContainerUserInfo>(factory);
    RegisterElementClass<ContainerCheckUserOpenLv>(factory);
    RegisterElementClass<ContainerSequence>(factory);
    RegisterElementClass<ContainerMoneyFormat>(factory);
    RegisterElementClass<ContainerPlaytimeFormat>(factory);
    RegisterElementClass<ContainerLevelFormat>(factory);
    RegisterElementClass<ContainerItemFormat>(factory);
    RegisterElementClass<ContainerClientInfo>(factory);
    RegisterElementClass<ContainerRegistryInfo>(factory);
    RegisterElementClass<ContainerGameItemButton>(factory);
    // What the module's make-room dialog calls.
    RegisterElementClass<ContainerPrivateGameSetting>(factory);
    RegisterElementClass<ContainerSequenceGameStateEx>(factory);
    RegisterElementClass<ContainerTalkMessage>(factory);
    RegisterElementClass<ContainerMessageBox>(factory);
    RegisterElementClass<ContainerBuyMessageBox>(factory);
    RegisterElementClass<ContainerWebClientBox>(factory);
    RegisterElementClass<ContainerAgent_UserMenu>(factory);
    // The room list's notifications, bound by the skin.
    RegisterElementClass<ContainerRoomListView>(factory);
}
