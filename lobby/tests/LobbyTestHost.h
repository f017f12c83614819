// Test fixture base for the lobby elements: the test program is its own host.
// It builds the calls-by-name directory, registers small stand-ins for the
// host elements the element under test calls, and the element itself. The
// stand-ins answer from one shared state (reset per test) and record every
// call with a copy of its input, so tests can check the keys that were
// passed. The stand-ins most lobby elements call (configuration, string
// table, network information) are in HostStandIns.h; a fixture adds its own.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "action/CallElement.h"
#include "lobby/tests/HostStandIns.h"
#include "lobby/tests/InProcessLobby.h"
#include "lobby/tests/LobbyHostState.h"

namespace lobby_test {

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
