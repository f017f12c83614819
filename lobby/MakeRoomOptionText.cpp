#include "lobby/MakeRoomOptionText.h"

#include "lobby/ServerRegistryKey.h"
#include "platform/WinReg.h"

namespace {

// Opened for reading and writing, as the client opens its own keys.
constexpr REGSAM kSavedChoicesAccess = 0x2001F;
// The saved text and its terminating zero.
constexpr DWORD kSavedChoicesBuffer = 128;

}  // namespace

CString FormatRoomOptionText(const MakeRoomChoices& choices) {
    CString text;
    text.Format("%s=%d|%s=%d|%s=%d|%s=%d|%s=%d|%s=%d|", "GM", 0, "AM", static_cast<int>(choices.bettingMoney), "LEM",
                static_cast<int>(choices.limitMoney), "ABM", static_cast<int>(choices.option), "FBR",
                static_cast<int>(choices.bettingRule), "PH", static_cast<int>(choices.premiumHost));
    return text;
}

CString SavedChoicesName(LONG channelSerial) {
    CString name;
    name.Format("CATE_OPTION_%ld", static_cast<long>(channelSerial));
    return name;
}

bool ReadSavedChoices(LONG serverSerial, LONG channelSerial, CString& text) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, ServerRegistryKey(serverSerial), 0, kSavedChoicesAccess, &key) !=
        ERROR_SUCCESS)
        return false;
    BYTE buffer[kSavedChoicesBuffer] = {};
    DWORD size = sizeof buffer;
    DWORD type = 0;
    LONG status = RegQueryValueExA(key, SavedChoicesName(channelSerial), nullptr, &type, buffer, &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return false;
    // The value may come without its terminating zero: never read past it.
    const DWORD length = size < sizeof buffer ? size : sizeof buffer - 1;
    buffer[length] = 0;
    text = CString(reinterpret_cast<const char*>(buffer));
    return true;
}
