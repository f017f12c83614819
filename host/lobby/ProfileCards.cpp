/*
 * Each card passes the address of one of the user's records to the profile element and keeps its
 * answer code and format.
 */
#include "host/lobby/ProfileCards.h"

#include "action/CallElement.h"

ProfileCards::Card ProfileCards::UserCard(const LobbyUser& user) {
    Card card;
    CZelVariant in;
    // Only the address is passed, so the user has to outlive the call.
    in.SetPtr(&user.detail);
    card.result = CallElement(kElement, "GetUserFormat", &in, &card.format);
    return card;
}

ProfileCards::Card ProfileCards::GameCard(const LobbyUser& user) {
    Card card;
    CZelVariant in;
    in.SetPtr(&user.base);
    card.result = CallElement(kElement, "GetGameFormat", &in, &card.format);
    return card;
}
