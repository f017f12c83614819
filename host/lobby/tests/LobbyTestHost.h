// Test fixture: the test program is the host. It starts the host's framework
// with the sample resource set, registers the host's lobby elements and,
// when a test asks for them, the module's lobby elements compiled into this
// program (no library is loaded), builds the calls-by-name directory, and
// loads a lobby from text.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "action/ActionFactory.h"
#include "action/CallElement.h"
#include "host/ElementRegistration.h"
#include "host/HostServices.h"
#include "host/ModuleHost.h"
#include "host/lobby/HostLobbyElements.h"
#include "host/lobby/LobbyFile.h"
#include "host/lobby/LobbyModel.h"
#include "lobby/ContainerRoomInfoFormat.h"
#include "lobby/ContainerRoomListFormat.h"
#include "lobby/ContainerScoreFormat.h"
#include "lobby/ContainerUserProfileFormat.h"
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

class LobbyTestHost : public ::testing::Test {
protected:
    void SetUp() override {
        ActionFactory::Release();
        ActionFactory& factory = *ActionFactory::GetInstance();
        m_services = std::make_unique<HostServices>(factory);
        ASSERT_EQ(m_services->LoadResources(kResources, HostServices::kMainFile), 1) << kResources;
        RegisterHostLobbyElements(factory);
        if (WithModuleElements()) {
            RegisterElementClass<ContainerRoomListFormat>(factory);
            RegisterElementClass<ContainerRoomInfoFormat>(factory);
            RegisterElementClass<ContainerUserProfileFormat>(factory);
            RegisterElementClass<ContainerScoreFormat>(factory);
        }
        m_host = std::make_unique<ModuleHost>();
        m_host->EnterHostElements();
    }
    // The framework goes with its services, the elements with the factory,
    // then the directory they call through, then the lobby they answer from.
    void TearDown() override {
        m_services.reset();
        ActionFactory::Release();
        m_host.reset();
        m_scope.reset();
        m_model.reset();
    }
    virtual bool WithModuleElements() const { return false; }

    // Loads a lobby from UTF-8 text and makes it the active one.
    void LoadLobby(const std::string& utf8 = kSmallLobby) {
        m_scope.reset();
        m_model = std::make_unique<LobbyModel>();
        std::string text = ToAnsi(utf8);
        std::string error;
        ASSERT_TRUE(LobbyFile::LoadText(text.data(), text.size(), "lobby", *m_model, error)) << error;
        m_scope = std::make_unique<LobbyModel::Scope>(*m_model);
    }
    LobbyModel& Model() { return *m_model; }

    static LONG Call(const char* element, const char* method, CZelVariant* in = nullptr, CZelVariant* out = nullptr) {
        return CallElement(element, method, in, out);
    }
    // Text of a variant, as UTF-8.
    static std::string Utf8(CZelVariant& variant) { return AnsiToUtf8(variant.GetString()); }

    std::unique_ptr<HostServices> m_services;
    std::unique_ptr<ModuleHost> m_host;
    std::unique_ptr<LobbyModel> m_model;
    std::unique_ptr<LobbyModel::Scope> m_scope;
};

}  // namespace lobby_test
