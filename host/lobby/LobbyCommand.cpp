/*
 * Turns a lobby command name and its argument list into a LobbyCommand. Parse resets the command
 * and the error, then passes "rooms" to ParseRooms, which reads option and value pairs, and the
 * other commands to ParseOne, which demands exactly one argument. ReadNumber converts the numeric
 * texts. Each parser reports failure by filling the error string, and Parse returns whether that
 * string stayed empty.
 */
#include "host/lobby/LobbyCommand.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

bool ReadNumber(const std::string& text, LONG& value) {
    // Requiring a digit or minus first keeps out the leading spaces and plus signs that strtoll
    // would accept, so " 5" and "+5" fail.
    if (text.empty() || !((text[0] >= '0' && text[0] <= '9') || text[0] == '-')) return false;
    char* end = nullptr;
    errno = 0;
    long long number = std::strtoll(text.c_str(), &end, 10);
    // `end` must reach the terminator, so "12x" fails; values outside the int range are refused
    // rather than truncated.
    if (errno == ERANGE || *end != '\0' || number < INT_MIN || number > INT_MAX) return false;
    value = static_cast<LONG>(number);
    return true;
}

// Accepts only 0 to 6 and 9999.
bool IsSortKind(LONG kind) { return (kind >= 0 && kind <= 6) || kind == 9999; }

bool ParseRooms(const std::vector<std::string>& args, LobbyCommand& command, std::string& error) {
    // Arguments come in pairs; an option with no value after it ends parsing with an error.
    for (size_t i = 0; i < args.size(); i += 2) {
        const std::string& option = args[i];
        if (i + 1 >= args.size()) {
            error = "missing value after " + option;
            return false;
        }
        const std::string& value = args[i + 1];
        if (option == "--channel") {
            // A repeated option overwrites the value from its earlier occurrence.
            command.hasChannel = ReadNumber(value, command.channel);
            if (!command.hasChannel) error = "--channel takes a channel serial, not " + value;
        } else if (option == "--sort") {
            command.hasSort = ReadNumber(value, command.sortKind) && IsSortKind(command.sortKind);
            if (!command.hasSort) error = "--sort takes a sort kind 0 to 6 or 9999, not " + value;
        } else if (option == "--toggle") {
            command.hasToggle = ReadNumber(value, command.toggle) && (command.toggle == 0 || command.toggle == 1);
            if (!command.hasToggle) error = "--toggle takes 0 or 1, not " + value;
        } else {
            error = "unknown option for rooms: " + option;
        }
        // Parsing stops at the first bad pair and leaves that pair's message.
        if (!error.empty()) return false;
    }
    return true;
}

bool ParseOne(const std::string& name, const std::vector<std::string>& args, std::string& value, const char* what,
              std::string& error) {
    if (args.size() != 1) {
        // "room" with no argument gives "room needs a room id"; with two arguments it gives "room
        // takes only a room id".
        error = name + (args.empty() ? " needs " : " takes only ") + what;
        return false;
    }
    value = args[0];
    // A single empty argument fails as well.
    if (value.empty()) error = name + " needs " + what;
    return error.empty();
}

}  // namespace

bool LobbyCommand::IsLobbyCommand(const std::string& name) {
    return name == "rooms" || name == "room" || name == "profile" || name == "game" || name == "money";
}

bool LobbyCommand::Parse(const std::string& name, const std::vector<std::string>& args, LobbyCommand& command,
                         std::string& error) {
    // The reset clears fields from any earlier parse and sets the default kind, Rooms, which
    // ParseRooms relies on because it never sets the kind itself.
    command = LobbyCommand();
    error.clear();
    if (name == "rooms") return ParseRooms(args, command, error);
    std::string value;
    if (name == "room") {
        command.kind = Kind::Room;
        if (!ParseOne(name, args, value, "a room id", error)) return false;
        if (!ReadNumber(value, command.roomId)) error = "room takes a room id, not " + value;
    } else if (name == "profile" || name == "game") {
        command.kind = name == "profile" ? Kind::Profile : Kind::Game;
        // The error that ParseOne leaves, not its return value, decides what Parse returns.
        ParseOne(name, args, command.user, "a user id", error);
    } else if (name == "money") {
        command.kind = Kind::Money;
        ParseOne(name, args, command.money, "a money text", error);
    } else {
        error = "unknown lobby command: " + name;
    }
    return error.empty();
}
