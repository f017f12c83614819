/*
 * Carries out one parsed lobby command against the LobbyModel. Run dispatches on the kind. Each
 * handler reaches the loaded elements through RoomListControl, RoomInfoPanel or ProfileCards,
 * prints the outcome through LobbyPrinter to the output stream, and returns an exit code. An
 * unknown channel, room or user goes to the error stream with kExitUnknownId. An E_NOTIMPL result
 * is taken to mean that no module offers the element and goes through Missing. Rooms, when given a
 * channel, and Room both select a channel in the model, so the model's current channel changes as
 * a side effect.
 */
#include "host/lobby/LobbyCommandRunner.h"

#include <cstdio>
#include <ostream>

#include "action/CallElement.h"
#include "host/lobby/LobbyModel.h"
#include "host/lobby/LobbyPrinter.h"
#include "host/lobby/MoneyHanText.h"
#include "host/lobby/ProfileCards.h"
#include "host/lobby/RoomInfoPanel.h"
#include "host/lobby/LobbyCardWindow.h"
#include "host/lobby/RoomListControl.h"
#include "net/ParseMoneyText.h"
#include "platform/CodePage.h"

namespace {

std::string ResultText(LONG result) {
    char text[16];
    // Prints the result's 32 bits as unsigned hex with 8 digits, so negative codes show their full
    // bit pattern and 0 prints as 0x00000000.
    std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(static_cast<ULONG>(result)));
    return text;
}

void PrintSkipped(const char* what, const std::vector<RoomListControl::SkippedRoom>& rooms, bool withResult,
                  std::ostream& out) {
    if (rooms.empty()) return;
    out << what << ":";
    for (const RoomListControl::SkippedRoom& room : rooms) {
        out << " " << room.roomId;
        if (withResult) out << " (" << ResultText(room.result) << ")";
    }
    out << "\n";
}

}  // namespace

int LobbyCommandRunner::Run(const LobbyCommand& command) {
    switch (command.kind) {
    case LobbyCommand::Kind::Rooms: return Rooms(command);
    case LobbyCommand::Kind::Room: return Room(command.roomId);
    case LobbyCommand::Kind::Profile:
    case LobbyCommand::Kind::Game: return Card(command);
    case LobbyCommand::Kind::Money: return Money(command.money);
    }
    // Reached only for a kind value outside the enum's members.
    return kExitUnknownId;
}

int LobbyCommandRunner::Missing(const char* element) {
    m_err << "tetrad-host: no module offers " << element << "\n";
    return kExitNoElement;
}

int LobbyCommandRunner::Rooms(const LobbyCommand& command) {
    if (command.hasChannel && !m_model.SelectChannel(command.channel)) {
        m_err << "tetrad-host: the lobby has no channel " << command.channel << "\n";
        return kExitUnknownId;
    }
    RoomListControl control(m_model);
    control.Fill();
    // The element counts as missing only when no row was built and every failed room reported
    // E_NOTIMPL; a single other result shows that the element exists.
    bool allMissing = control.Rows().empty() && !control.Failed().empty();
    for (const RoomListControl::SkippedRoom& room : control.Failed()) allMissing &= room.result == E_NOTIMPL;
    if (allMissing) return Missing(RoomListControl::kElement);
    // Whichever of kind and toggle was not given is taken from the control's current sort
    // condition.
    if (command.hasSort || command.hasToggle) {
        CZelVariant condition = control.SortCondition();
        LONG kind = command.hasSort ? command.sortKind : condition.Child("kind")->GetLong();
        LONG toggle = command.hasToggle ? command.toggle : condition.Child("toggle")->GetLong();
        if (!control.Sort(kind, toggle)) {
            m_err << "tetrad-host: the room list element gave no sort procedure\n";
            return kExitNoElement;
        }
    }
    LobbyChannel* channel = m_model.CurrentChannel();
    // The condition is read again after any sort, so the header shows the order actually in
    // effect.
    CZelVariant condition = control.SortCondition();
    m_out << "channel " << channel->serial << " \"" << AnsiToUtf8(channel->name.str()) << "\" (SSN "
          << channel->serverSerial << "): " << control.Rows().size() << " rows, sort kind "
          << condition.Child("kind")->GetLong() << " toggle " << condition.Child("toggle")->GetLong() << "\n";
    for (const RoomListControl::Row& row : control.Rows()) LobbyPrinter::PrintRow(row, m_out);
    PrintSkipped("hidden by the filter", control.Hidden(), false, m_out);
    // Failed rooms are listed with their result codes; rooms hidden by the filter are listed
    // without.
    PrintSkipped("no row built", control.Failed(), true, m_out);
    return kExitOk;
}

int LobbyCommandRunner::Room(LONG roomId) {
    RoomRecord* room = m_model.FindRoom(roomId);
    if (room == nullptr) {
        m_err << "tetrad-host: the lobby has no room " << roomId << "\n";
        return kExitUnknownId;
    }
    // The panel describes the room within its own channel.
    m_model.SelectChannel(room->channel);
    std::vector<RoomInfoPanel::Piece> pieces = RoomInfoPanel::Describe(*room);
    // Only the first piece's result decides whether the panel element is missing.
    if (!pieces.empty() && pieces.front().result == E_NOTIMPL) return Missing(RoomInfoPanel::kElement);
    m_out << "room " << room->roomId << " in channel " << room->channel << "\n";
    for (RoomInfoPanel::Piece& piece : pieces) {
        m_out << piece.method << " -> " << ResultText(piece.result) << "\n";
        LobbyPrinter::PrintVariant(piece.out, m_out, 2);
    }
    return kExitOk;
}

int LobbyCommandRunner::Card(const LobbyCommand& command) {
    // The id arrives as UTF-8 and the model's texts are ANSI, so the id is converted before the
    // lookup and converted back for printing.
    LobbyUser* user = m_model.FindUser(Utf8ToAnsi(command.user).c_str());
    if (user == nullptr) {
        m_err << "tetrad-host: the lobby has no user " << command.user << "\n";
        return kExitUnknownId;
    }
    bool personal = command.kind == LobbyCommand::Kind::Profile;
    ProfileCards::Card card = personal ? ProfileCards::UserCard(*user) : ProfileCards::GameCard(*user);
    if (card.result == E_NOTIMPL) return Missing(ProfileCards::kElement);
    m_out << (personal ? "profile of " : "game record of ") << AnsiToUtf8(user->base.userId.str()) << " -> "
          << ResultText(card.result) << "\n";
    LobbyPrinter::PrintVariant(card.format, m_out, 2);
    // The skin's card window shows the same format.
    LobbyCardWindow::Show(personal ? LobbyCardWindow::kProfileCard : LobbyCardWindow::kGameCard, card.format);
    return kExitOk;
}

int LobbyCommandRunner::Money(const std::string& text) {
    std::string ansi = Utf8ToAnsi(text);
    // ParseMoneyText reads the ANSI form; the amount is printed both as digits and in
    // MoneyHanText's wording.
    ULONGLONG amount = ParseMoneyText(ansi.c_str());
    m_out << text << " = " << amount << " (" << AnsiToUtf8(MoneyHanText(amount).str()) << ")\n";
    return kExitOk;
}
