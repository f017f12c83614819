// Test fixture base for the lobby elements: the test program is its own host.
// It builds the calls-by-name directory, registers small stand-ins for the
// host elements the element under test calls, and the element itself. The
// stand-ins answer from one shared state (reset per test) and record every
// call with a copy of its input, so tests can check the keys that were
// passed. The stand-ins most lobby elements call (configuration, string
// table, network information) are here; a fixture adds its own.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "action/ActionElementImpl.h"
#include "action/CallElement.h"
#include "lobby/tests/InProcessLobby.h"
#include "lobby/tests/LobbyHostState.h"

namespace lobby_test {

inline LobbyHostState& SharedHost() { return LobbyHostState::Current(); }

class ContainerXmlConfigSystem : public ActionElementImpl<ContainerXmlConfigSystem> {
public:
    static constexpr const char* kElementName = "ContainerXmlConfigSystem";
    ContainerXmlConfigSystem() { RegisterMethod("GetConfigInfo", &ContainerXmlConfigSystem::GetConfigInfo); }
    LONG GetConfigInfo(CZelVariant* in, CZelVariant* out) {
        SharedHost().Record("GetConfigInfo", in);
        if (in == nullptr || out == nullptr) return E_FAIL;
        std::vector<std::string> keys;  // first: out may be in
        for (POSITION pos = in->GetChildren().GetStartPosition(); pos != nullptr;) {
            CString key;
            CZelVariant* child = nullptr;
            in->GetChildren().GetNextAssoc(pos, key, child);
            keys.push_back(key.str());
        }
        const auto& config = SharedHost().config;
        for (const std::string& key : keys) {
            auto found = config.find(key);
            out->Child(key.c_str())->SetString(found != config.end() ? found->second.c_str() : "");
        }
        return 0;
    }
};

class ContainerXmlStringTSystem : public ActionElementImpl<ContainerXmlStringTSystem> {
public:
    static constexpr const char* kElementName = "ContainerXmlStringTSystem";
    ContainerXmlStringTSystem() { RegisterMethod("FindString", &ContainerXmlStringTSystem::FindString); }
    LONG FindString(CZelVariant* in, CZelVariant* out) {
        SharedHost().Record("FindString", in);
        if (in == nullptr || out == nullptr) return E_FAIL;
        std::string id = in->GetString();
        const auto& strings = SharedHost().strings;
        auto found = strings.find(id);
        out->SetString(found != strings.end() ? found->second.c_str() : id.c_str());
        return 0;
    }
};

class ContainerNetworkInfo : public ActionElementImpl<ContainerNetworkInfo> {
public:
    static constexpr const char* kElementName = "ContainerNetworkInfo";
    ContainerNetworkInfo() {
        RegisterMethod("GetCHSInfo", &ContainerNetworkInfo::GetCHSInfo);
        RegisterMethod("GetGLSInfo", &ContainerNetworkInfo::GetGLSInfo);
    }
    LONG GetCHSInfo(CZelVariant* in, CZelVariant* out) {
        SharedHost().Record("GetCHSInfo", in);
        if (out == nullptr) return E_FAIL;
        if (SharedHost().channelInfoByAddress) return AnswerAddress(out, &SharedHost().channelInfo);
        *out = SharedHost().channelInfo;
        return 0;
    }
    LONG GetGLSInfo(CZelVariant* in, CZelVariant* out) {
        SharedHost().Record("GetGLSInfo", in);
        if (out == nullptr) return E_FAIL;
        *out = SharedHost().gameServerInfo;
        return 0;
    }
};

// State: the fixture's host state, a LobbyHostState with a static Get().
// Element: the element under test, registered after the stand-ins.
template <class State, class Element>
class LobbyTestHost : public ::testing::Test {
protected:
    void SetUp() override {
        State::Get() = State();
        LobbyHostState::Bind(&State::Get());
        m_lobby = std::make_unique<InProcessLobby>();
        RegisterHostElements(*m_lobby);
        m_lobby->Register<Element>();
        m_lobby->Open();
    }
    void TearDown() override {
        m_lobby.reset();
        State::Get() = State();
        LobbyHostState::Bind(nullptr);
    }
    // Registers the stand-ins the element under test may call.
    virtual void RegisterHostElements(InProcessLobby& lobby) = 0;

    static LONG Call(const char* method, CZelVariant* in = nullptr, CZelVariant* out = nullptr) {
        return CallElement(Element::kElementName, method, in, out);
    }
    // Calls with the address of `record` as the input's value.
    template <class Record>
    static LONG CallWith(const char* method, const Record& record, CZelVariant& out) {
        CZelVariant in;
        in.SetPtr(&record);
        return Call(method, &in, &out);
    }

private:
    std::unique_ptr<InProcessLobby> m_lobby;
};

}  // namespace lobby_test
