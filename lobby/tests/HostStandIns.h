// The stand-ins for the host elements most lobby elements call
// (configuration, string table, network information), for a program that
// is its own lobby host: they answer from the bound LobbyHostState and
// record each call in it.
#pragma once

#include <string>
#include <vector>

#include "action/ActionElementImpl.h"
#include "action/CallElement.h"
#include "lobby/tests/LobbyHostState.h"

namespace lobby_test {

inline LobbyHostState& SharedHost() { return LobbyHostState::Current(); }

class ContainerXmlConfigSystem : public ActionElementImpl<ContainerXmlConfigSystem> {
public:
    static constexpr const char* kElementName = "ContainerXmlConfigSystem";
    ContainerXmlConfigSystem() { RegisterMethod("GetConfigInfo", &ContainerXmlConfigSystem::GetConfigInfo); }
    // The call is recorded before the null check, so a call that fails with E_FAIL is still
    // counted; each child key of the input is looked up in the configuration map.
    LONG GetConfigInfo(CZelVariant* in, CZelVariant* out) {
        SharedHost().Record("GetConfigInfo", in);
        if (in == nullptr || out == nullptr) return E_FAIL;
        // The keys are copied out before anything is written because writing children into out
        // while walking in's children would change the very map being walked when both point to
        // the same variant.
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
            // With input children "a.x" and "b.y" and a config holding only "a.x" as "1", the
            // output gets a.x "1" and b.y "".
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
        // The identifier is the input's own string value, not a child of it.
        std::string id = in->GetString();
        const auto& strings = SharedHost().strings;
        auto found = strings.find(id);
        // An identifier missing from the table is echoed back, so "IDS_X" with no entry answers
        // "IDS_X".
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
    // The input is only recorded and never read, so a null input is accepted; only a null output
    // fails.
    LONG GetCHSInfo(CZelVariant* in, CZelVariant* out) {
        SharedHost().Record("GetCHSInfo", in);
        if (out == nullptr) return E_FAIL;
        // With channelInfoByAddress set, the answer goes through AnswerAddress with the record's
        // address instead of copying the record into out.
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

}  // namespace lobby_test
