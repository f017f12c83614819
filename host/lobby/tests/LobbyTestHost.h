// Test fixture: the test program is the host (InProcessHost) over the sample
// resource set, with the module's lobby elements when a test asks for them,
// and a lobby loaded from text.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "action/CallElement.h"
#include "host/lobby/tests/InProcessHost.h"
#include "platform/CodePage.h"

namespace lobby_test {

const std::string kResources = TETRAD_RESOURCE_DIR;

// A small lobby: two channels, three users (the signed-in "Me", the friend
// "pal" and "other"), three rooms. Texts are UTF-8 here and code page 949
// once loaded.
inline const char* const kSmallLobby = R"(<?xml version="1.0" encoding="cp949"?>
<LOBBY_INFO channel="1" lastroom="12" sequence="3">
  <IMAGELIST name="roomimglist_poker_800" count="20">
    <KIND type="lroomicon" first="0" values="4"/>
    <KIND type="limitmoney" first="4" values="4" option="LEM"/>
    <KIND type="betrule" first="10" values="4"/>
  </IMAGELIST>
  <CHANNEL csn="1" ssn="11" name="하나" premiumhost="1" sortpriority="2,0,1">
    <OPTION keyword="LEM" values="제한 없음|10만|500만|1억"/>
    <OPTION keyword="AM" values="100|1천|1만"/>
    <OPTION keyword="ABM" values="plain|double"/>
    <OPTION keyword="FBR" values="free|quarter|half|two half" default="2"/>
  </CHANNEL>
  <CHANNEL csn="2" ssn="22" name="둘" masters="1" silgam="1" titlerestrict="1">
    <OPTION keyword="LEM" values="1억|5억"/>
  </CHANNEL>
  <USER id="Me" serial="7" nick="나" name="이름" level="12" money="5000000" playtime="3725">
    <OPEN name="1" age="2"/>
    <RECORD wins="2" losses="1" allin="4" first="5" second="6" third="7"/>
  </USER>
  <USER id="pal" serial="8" nick="pal" money="123456789"/>
  <USER id="other" serial="9" nick="other"/>
  <ME id="me">
    <FRIEND id="PAL"/>
    <ITEM name="Verbena"/>
    <ITEM name="Amaranth"/>
  </ME>
  <ROOM id="11" channel="1" state="0" title="a" max="4" users="4" lem="1" am="2" fbr="3" ph="1"/>
  <ROOM id="12" channel="1" state="2" title="b" lock="x" lem="3" gm="1"/>
  <ROOM id="21" channel="2" state="1" title="c"/>
</LOBBY_INFO>
)";

inline std::string ToAnsi(const std::string& utf8) { return Utf8ToAnsi(utf8); }

class LobbyTestHost : public ::testing::Test, protected InProcessHost {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(Open(kResources, WithModuleElements(), error)) << error;
    }
    void TearDown() override { Close(); }
    virtual bool WithModuleElements() const { return false; }

    // Loads a lobby from UTF-8 text and makes it the active one.
    void LoadLobby(const std::string& utf8 = kSmallLobby) {
        std::string error;
        ASSERT_TRUE(LoadLobbyText(ToAnsi(utf8), error)) << error;
    }

    static LONG Call(const char* element, const char* method, CZelVariant* in = nullptr, CZelVariant* out = nullptr) {
        return CallElement(element, method, in, out);
    }
    // Text of a variant, as UTF-8.
    static std::string Utf8(CZelVariant& variant) { return AnsiToUtf8(variant.GetString()); }
};

}  // namespace lobby_test
