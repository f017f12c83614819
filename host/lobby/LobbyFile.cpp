/*
 * Loads a lobby description from XML into a LobbyModel. Load reads the file's bytes; LoadText
 * checks them with XmlTextGuard, parses a padded copy with TinyXML, and hands the root element to
 * ReadLobby. The Read functions walk the elements through LobbyXmlElement, each first restricting
 * its attributes with AllowOnly, and fill in image lists, the filter, channels with their option
 * lists, users with packed open levels and game records, the signed-in user, and rooms. Validation
 * problems go through Fail and reach LoadText as a LobbyFileError carrying the line. Entries added
 * before a failure stay in the model.
 */
#include "host/lobby/LobbyFile.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <tinyxml.h>
#include <vector>

#include "host/lobby/GameRecordPacker.h"
#include "host/lobby/LobbyModel.h"
#include "host/lobby/LobbyXmlElement.h"
#include "host/lobby/OpenLevelCode.h"
#include "platform/CodePage.h"
#include "xmlui/XmlTextGuard.h"

namespace {

using Children = std::vector<LobbyXmlElement>;

Children ChildrenOf(const LobbyXmlElement& parent) {
    // Children are collected up front so that callers can walk them more than once, as ReadLobby
    // does in its two passes.
    Children children;
    for (const TiXmlElement* child = parent.Get()->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement())
        children.emplace_back(child);
    return children;
}

// Splits "a|b|c" at bars that start a character (never at a trail byte).
std::vector<CString> SplitAtBars(const CString& text) {
    std::vector<CString> parts;
    int start = 0;
    // The `<=` lets a trailing bar yield a final empty part, and an empty text yields one empty
    // part; "a||b" gives "a", "", "b".
    while (start <= text.GetLength()) {
        int bar = text.Find('|', start);
        if (bar < 0) bar = text.GetLength();
        parts.push_back(text.Mid(start, bar - start));
        start = bar + 1;
    }
    return parts;
}

// ---- image lists, filter, channels ----

LONG ListNumberOf(const CString& keyword) {
    if (keyword == "LEM") return 0;
    if (keyword == "AM") return 1;
    if (keyword == "ABM") return 3;
    if (keyword == "FBR") return 4;
    // Any other keyword gives -1, which both ReadImageList and ReadOption reject.
    return -1;
}

void ReadImageList(const LobbyXmlElement& element, LobbyModel& model) {
    element.AllowOnly({"name", "count", "image"});
    CString name = element.RequiredText("name");
    // Image list names must be unique, so FindImageList finds at most one list.
    if (model.FindImageList(name) != nullptr) element.Fail("a second image list named " + name.str());
    LobbyImageList& list = model.AddImageList();
    list.name = name;
    list.image = element.Text("image");
    list.count = element.RequiredNumber("count");
    if (list.count < 0) element.Fail("a negative count");
    for (const LobbyXmlElement& child : ChildrenOf(element)) {
        if (!child.Is("KIND")) child.Fail("unknown element inside <IMAGELIST>");
        child.AllowOnly({"type", "first", "values", "option"});
        LobbyImageList::Kind kind{child.RequiredText("type"), child.RequiredNumber("first"),
                                  child.RequiredNumber("values"), child.Text("option")};
        if (!kind.option.IsEmpty() && ListNumberOf(kind.option) < 0)
            child.Fail("option is not one of LEM, AM, ABM, FBR: " + kind.option.str());
        if (list.FindKind(kind.type) != nullptr) child.Fail("a second kind " + kind.type.str());
        // The sum is taken in 64 bits so that first + values cannot overflow; the frames must fit
        // in the list, for example first 8 with 4 values needs a count of at least 12.
        if (kind.first < 0 || kind.values < 0 || static_cast<LONGLONG>(kind.first) + kind.values > list.count)
            child.Fail("frames " + std::to_string(kind.first) + " + " + std::to_string(kind.values) +
                       " lie outside the list's " + std::to_string(list.count));
        list.kinds.push_back(kind);
    }
}

void ReadFilter(const LobbyXmlElement& element, LobbyModel& model) {
    // The filter is written straight into the model, so a second <FILTER> overwrites the first.
    element.AllowOnly({"hidefull", "hidelocked", "hideclosed"});
    model.Filter().hideFull = element.Flag("hidefull");
    model.Filter().hideLocked = element.Flag("hidelocked");
    model.Filter().hideClosed = element.Flag("hideclosed");
}

void ReadOption(const LobbyXmlElement& element, LobbyChannel& channel) {
    if (!element.Is("OPTION")) element.Fail("unknown element inside <CHANNEL>");
    element.AllowOnly({"keyword", "values", "default"});
    LobbyOptionList list;
    list.keyword = element.RequiredText("keyword");
    list.listNumber = ListNumberOf(list.keyword);
    if (list.listNumber < 0) element.Fail("keyword is not one of LEM, AM, ABM, FBR: " + list.keyword.str());
    // Keywords are unique within a channel, so FindOptions always returns the one list.
    if (channel.FindOptions(list.keyword) != nullptr) element.Fail("a second option " + list.keyword.str());
    list.values = SplitAtBars(element.RequiredText("values"));
    // Empty values, such as those from "a||b" or a trailing bar, are refused.
    for (const CString& value : list.values)
        if (value.IsEmpty()) element.Fail("an empty value in \"values\"");
    // The default index falls back to 0 and must name an existing value.
    list.defaultIndex = element.Number("default", 0);
    if (list.Value(list.defaultIndex) == nullptr) element.Fail("default is not an index of the values");
    channel.options.push_back(list);
}

std::vector<LONG> ReadPriorities(const LobbyXmlElement& element) {
    std::vector<LONG> priorities;
    CString text = element.Text("sortpriority");
    // An absent or empty attribute gives no priorities.
    if (text.IsEmpty()) return priorities;
    int start = 0;
    while (start <= text.GetLength()) {
        int comma = text.Find(',', start);
        if (comma < 0) comma = text.GetLength();
        CString part = text.Mid(start, comma - start);
        char* end = nullptr;
        long value = std::strtol(part, &end, 10);
        // Requiring a digit first keeps out the signs and spaces strtol would accept; the whole
        // part must be consumed and lie between 0 and 1000, so "10,20" gives 10 and 20.
        bool digitFirst = part.GetAt(0) >= '0' && part.GetAt(0) <= '9';
        if (!digitFirst || end == nullptr || *end != '\0' || value < 0 || value > 1000)
            element.Fail("sortpriority is not a list of numbers from 0 to 1000: " + text.str());
        priorities.push_back(static_cast<LONG>(value));
        start = comma + 1;
    }
    return priorities;
}

void ReadChannel(const LobbyXmlElement& element, LobbyModel& model) {
    element.AllowOnly({"csn", "ssn", "name", "premiumhost", "masters", "silgam", "titlerestrict", "sortpriority"});
    LONG serial = element.RequiredNumber("csn");
    // Channel serials are unique, so rooms and the current channel can name a channel by its
    // serial alone.
    if (model.FindChannel(serial) != nullptr) element.Fail("a second channel " + std::to_string(serial));
    LobbyChannel& channel = model.AddChannel();
    channel.serial = serial;
    channel.serverSerial = element.RequiredNumber("ssn");
    channel.name = element.Text("name");
    channel.premiumHost = element.Flag("premiumhost");
    channel.masters = element.Flag("masters");
    channel.silgam = element.Flag("silgam");
    channel.titleRestricted = element.Flag("titlerestrict");
    channel.sortPriorities = ReadPriorities(element);
    // Every child of a channel must be an <OPTION>; ReadOption fails on any other.
    for (const LobbyXmlElement& child : ChildrenOf(element)) ReadOption(child, channel);
}

// ---- users ----

void ReadOpenLevels(const LobbyXmlElement& element, LobbyUser& user) {
    element.AllowOnly({"name", "age", "sex", "job", "location"});
    std::array<LONG, OpenLevelCode::kFieldCount> levels{};
    const char* names[] = {"name", "age", "sex", "job", "location"};
    // The five fields are read in the order of `names`, with kFriendsOnly passed as each field's
    // fallback, and Encode packs them into one code.
    for (int field = 0; field < OpenLevelCode::kFieldCount; ++field)
        levels[static_cast<size_t>(field)] = element.Level(names[field], OpenLevelCode::kFriendsOnly);
    user.detail.openLevelCode = OpenLevelCode::Encode(levels);
}

void ReadGameRecord(const LobbyXmlElement& element, LobbyUser& user) {
    element.AllowOnly({"wins", "losses", "allin", "first", "second", "third"});
    const struct {
        const char* name;
        int field;
    } kCounts[] = {
        {"wins", GameRecordPacker::kWins},         {"losses", GameRecordPacker::kLosses},
        {"allin", GameRecordPacker::kAllIns},      {"first", GameRecordPacker::kFirstHands},
        {"second", GameRecordPacker::kSecondHands}, {"third", GameRecordPacker::kThirdHands},
    };
    GameRecordPacker packer;
    for (const auto& count : kCounts) {
        // Absent counts read as 0; every other record field keeps the packer's 0 or empty value.
        LONG value = element.Number(count.name, 0);
        if (value < 0) element.Fail(std::string("a negative count \"") + count.name + "\"");
        packer.SetNumber(count.field, value);
    }
    user.base.gameRecord = packer.Pack();
}

void ReadUser(const LobbyXmlElement& element, LobbyModel& model) {
    element.AllowOnly({"id", "serial", "nick", "name", "sex", "age", "job", "location", "lastconnection", "level",
                       "money", "playtime"});
    CString id = element.RequiredText("id");
    if (model.FindUser(id) != nullptr) element.Fail("a second user " + id.str());
    LONG serial = element.RequiredNumber("serial");
    // Serials must also be unique, checked against every user read so far.
    for (const LobbyUser& other : model.Users())
        if (other.base.userSerial == serial) element.Fail("a second user with serial " + std::to_string(serial));
    LobbyUser& user = model.AddUser();
    // The base and detail records carry the same serial, id and nickname.
    user.base.userSerial = user.detail.userSerial = serial;
    user.base.userId = user.detail.userId = id;
    user.base.nickname = user.detail.nickname = element.RequiredText("nick");
    user.detail.name = element.Text("name");
    user.detail.sex = element.Text("sex");
    user.detail.age = element.Text("age");
    user.detail.job = element.Text("job");
    user.detail.location = element.Text("location");
    user.detail.lastConnection = element.Text("lastconnection");
    // These defaults cover users without <OPEN> or <RECORD>; those children overwrite them when
    // present.
    user.detail.openLevelCode = OpenLevelCode::Encode({});
    user.base.level = element.Number("level", 0);
    user.base.money = element.Number64("money", 0);
    user.base.playSeconds = element.Number("playtime", 0);
    if (user.base.money < 0 || user.base.playSeconds < 0) element.Fail("money and playtime cannot be negative");
    user.base.gameRecord = GameRecordPacker().Pack();
    for (const LobbyXmlElement& child : ChildrenOf(element)) {
        if (child.Is("OPEN")) ReadOpenLevels(child, user);
        else if (child.Is("RECORD")) ReadGameRecord(child, user);
        else child.Fail("unknown element inside <USER>");
    }
}

LobbyUser& KnownUser(const LobbyXmlElement& element, LobbyModel& model) {
    CString id = element.RequiredText("id");
    LobbyUser* user = model.FindUser(id);
    // The dereference below relies on Fail not returning when the user is unknown.
    if (user == nullptr) element.Fail("no user " + id.str());
    return *user;
}

void ReadMe(const LobbyXmlElement& element, LobbyModel& model) {
    element.AllowOnly({"id", "fingerprint"});
    // Only one <ME> is allowed; Me() stays null until SetMe runs.
    if (model.Me() != nullptr) element.Fail("a second <ME>");
    model.SetMe(&KnownUser(element, model));
    model.SetFingerPrint(element.Text("fingerprint"));
    for (const LobbyXmlElement& child : ChildrenOf(element)) {
        if (child.Is("FRIEND")) {
            child.AllowOnly({"id"});
            model.AddFriend(KnownUser(child, model));
        } else if (child.Is("ITEM")) {
            child.AllowOnly({"name"});
            CString name = child.RequiredText("name");
            bool known = false;
            // An item name must match one of LobbyModel::kItemNames.
            for (const char* item : LobbyModel::kItemNames) known = known || name == item;
            if (!known) child.Fail("unknown item " + name.str());
            model.AddItem(name);
        } else if (child.Is("ITEMBUTTON")) {
            child.AllowOnly({"name", "active"});
            LobbyItemButton button{child.RequiredText("name"), child.Flag("active") ? TRUE : FALSE};
            if (model.FindItemButton(button.name) != nullptr) child.Fail("a second item button " + button.name.str());
            model.AddItemButton(button);
        } else {
            child.Fail("unknown element inside <ME>");
        }
    }
}

// ---- rooms ----

CString OptionTextOf(const LobbyXmlElement& element) {
    // An explicit "options" text is used as given. Otherwise the six attributes, each defaulting
    // to 0, are joined as KEY=value pairs, so am 2 and lem 1 give
    // "GM=0|AM=2|LEM=1|ABM=0|FBR=0|PH=0|".
    if (element.Has("options")) return element.Text("options");
    CString text;
    text.Format("%s=%d|%s=%d|%s=%d|%s=%d|%s=%d|%s=%d|", "GM", element.Number("gm", 0), "AM", element.Number("am", 0),
                "LEM", element.Number("lem", 0), "ABM", element.Number("abm", 0), "FBR", element.Number("fbr", 0),
                "PH", element.Number("ph", 0));
    return text;
}

void ReadRoom(const LobbyXmlElement& element, LobbyModel& model) {
    element.AllowOnly({"id", "channel", "state", "title", "lock", "max", "users", "host", "options", "gm", "am",
                       "lem", "abm", "fbr", "ph"});
    LONG id = element.RequiredNumber("id");
    // Room ids must be positive, which leaves 0 free to mean no last room.
    if (id <= 0) element.Fail("room ids are positive");
    if (model.FindRoom(id) != nullptr) element.Fail("a second room " + std::to_string(id));
    LONG channel = element.RequiredNumber("channel");
    // The channel must exist; ReadLobby's first pass has read every channel before any room.
    if (model.FindChannel(channel) == nullptr) element.Fail("no channel " + std::to_string(channel));
    if (element.Has("options") &&
        (element.Has("gm") || element.Has("am") || element.Has("lem") || element.Has("abm") || element.Has("fbr") ||
         element.Has("ph")))
        element.Fail("give either \"options\" or the option attributes, not both");
    RoomRecord& room = model.AddRoom();
    room.roomId = id;
    room.channel = channel;
    room.state = element.RequiredNumber("state");
    room.title = element.RequiredText("title");
    room.lockText = element.Text("lock");
    // Without "max", a room gets the largest LONG as its number of seats.
    room.maxUsers = element.Number("max", 0x7FFFFFFF);
    room.currentUsers = element.Number("users", 0);
    room.hostNick = element.Text("host");
    room.optionText = OptionTextOf(element);
    if (room.maxUsers <= 0) element.Fail("a room has at least one seat");
    // The seat checks run after AddRoom, so the failing room has already been added to the model.
    if (room.currentUsers < 0 || room.currentUsers > room.maxUsers)
        element.Fail("users must lie between 0 and the seats");
}

// ---- the whole file ----

void ReadLobby(const LobbyXmlElement& root, LobbyModel& model) {
    if (!root.Is("LOBBY_INFO")) root.Fail("the root element is not <LOBBY_INFO>");
    // The root allows only these attributes; its element children are checked in the first pass.
    root.AllowOnly({"channel", "lastroom", "forbidden", "sequence"});
    Children children = ChildrenOf(root);
    // Channels and users first, so that rooms and the signed-in user may
    // name them wherever they stand in the file.
    for (const LobbyXmlElement& child : children) {
        if (child.Is("IMAGELIST")) ReadImageList(child, model);
        else if (child.Is("FILTER")) ReadFilter(child, model);
        else if (child.Is("CHANNEL")) ReadChannel(child, model);
        else if (child.Is("USER")) ReadUser(child, model);
        else if (!child.Is("ME") && !child.Is("ROOM")) child.Fail("unknown element");
    }
    // The second pass reads <ME> and rooms, which name users and channels from the first pass.
    for (const LobbyXmlElement& child : children) {
        if (child.Is("ME")) ReadMe(child, model);
        else if (child.Is("ROOM")) ReadRoom(child, model);
    }
    if (model.Me() == nullptr) root.Fail("no <ME>: the lobby has no signed-in user");
    LONG lastRoom = root.Number("lastroom", 0);
    // 0 means no last room; any other value must name a room read above.
    if (lastRoom != 0 && model.FindRoom(lastRoom) == nullptr) root.Fail("no last room " + std::to_string(lastRoom));
    model.SetLastRoomId(lastRoom);
    model.SetForbidden(root.Flag("forbidden"));
    model.SetSequenceState(root.Number("sequence", 0));
    LONG channel = root.RequiredNumber("channel");
    // Finish receives the required current channel and reports whether the model has it.
    if (!model.Finish(channel)) root.Fail("no channel " + std::to_string(channel));
}

}  // namespace

bool LobbyFile::Load(const std::string& path, LobbyModel& model, std::string& error) {
    // The file is opened in binary mode so the guard sees its bytes unchanged.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": the lobby file cannot be read";
        return false;
    }
    std::vector<char> text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // bad() catches a failed read; reaching the end of the file is expected and not an error.
    if (file.bad()) {
        error = path + ": the lobby file cannot be read";
        return false;
    }
    // For an empty file, data() may be null, which LoadText reports as no text.
    return LoadText(text.data(), text.size(), path, model, error);
}

bool LobbyFile::LoadText(const char* text, size_t length, const std::string& name, LobbyModel& model,
                         std::string& error) {
    std::string reason;
    // The guard checks the raw bytes before TinyXML sees them, and its reason becomes the message.
    if (text == nullptr || !XmlTextGuard::Check(text, length, reason)) {
        error = name + ": " + (text == nullptr ? std::string("no text") : reason);
        return false;
    }
    // The padded copy is parsed instead of the caller's buffer, which need not be terminated.
    std::vector<char> padded = XmlTextGuard::PaddedCopy(text, length);
    TiXmlDocument document;
    document.Parse(padded.data(), nullptr, TIXML_DEFAULT_ENCODING);
    if (document.Error()) {
        // Parse errors carry TinyXML's row, so they read as "name:row: malformed XML: ...".
        error = name + ":" + std::to_string(document.ErrorRow()) + ": malformed XML: " + document.ErrorDesc();
        return false;
    }
    if (document.RootElement() == nullptr) {
        error = name + ": the file has no root element";
        return false;
    }
    try {
        ReadLobby(LobbyXmlElement(document.RootElement()), model);
    } catch (const LobbyFileError& failure) {
        // Messages are converted from ANSI to UTF-8, so that every error the loader returns is
        // UTF-8.
        error = name + ":" + std::to_string(failure.line) + ": " + AnsiToUtf8(failure.message);
        return false;
    }
    return true;
}
