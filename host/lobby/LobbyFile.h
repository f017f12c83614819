// Loads a lobby description file into a LobbyModel. The file is XML in the
// system code page (code page 949), of our own design:
//
//   <LOBBY_INFO channel="1" lastroom="107" forbidden="0" sequence="0">
//     <IMAGELIST name="roomimglist_poker_800" count="60" image="roomimglist_poker_800">
//       <KIND type="lroomicon" first="0" values="4"/>
//       <KIND type="limitmoney" first="4" values="15" option="LEM"/>
//     </IMAGELIST>
//     <FILTER hidefull="0" hidelocked="0" hideclosed="0"/>
//     <CHANNEL csn="1" ssn="101" name="..." premiumhost="1" masters="0"
//              silgam="0" titlerestrict="0" sortpriority="1,0">
//       <OPTION keyword="LEM" values="제한 없음|10만|50만" default="0"/>
//     </CHANNEL>
//     <USER id="..." serial="1001" nick="..." name="..." sex="..." age="..."
//           job="..." location="..." lastconnection="..." level="12"
//           money="150000000" playtime="45300">
//       <OPEN name="0" age="1" sex="2" job="0" location="0"/>
//       <RECORD wins="120" losses="80" allin="15" first="2" second="5" third="11"/>
//     </USER>
//     <ME id="..." fingerprint="1767225600|...">
//       <FRIEND id="..."/> <ITEM name="Saffron"/>
//       <ITEMBUTTON name="btnGameItem0" active="1"/>
//     </ME>
//     <ROOM id="107" channel="1" state="0" title="..." lock="" max="5"
//           users="3" host="..." gm="0" am="2" lem="1" abm="0" fbr="3" ph="1"/>
//   </LOBBY_INFO>
//
// A room's option text is built from gm, am, lem, abm, fbr and ph as
// "GM=%d|AM=%d|LEM=%d|ABM=%d|FBR=%d|PH=%d|", or given whole as options="...".
// An image list's "image" names the image of the skin's image registry
// whose cells are the list's frames (optional).
// Unknown elements or attributes, malformed numbers, duplicate ids and
// references to unknown channels, users or rooms are errors.
#pragma once

#include <cstddef>
#include <string>

class LobbyModel;

class LobbyFile {
public:
    // False with a message (UTF-8) naming the file and line on any error;
    // the model is then incomplete and must not be used.
    static bool Load(const std::string& path, LobbyModel& model, std::string& error);
    static bool LoadText(const char* text, size_t length, const std::string& name, LobbyModel& model,
                         std::string& error);
};
