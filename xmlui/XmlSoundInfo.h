// Description of a named sound: its file, volume and effects.
#pragma once

#include "platform/CString.h"

class XmlSoundInfo {
public:
    // Effect flags of the "effect" attribute.
    enum : BYTE {
        kFadeIn = 0x01,
        kFadeOut = 0x02,
        kVibration = 0x04,
        kSpeedX2 = 0x08,
        kSpeedX3 = 0x10,
        kSpeedX4 = 0x20,
    };

    virtual ~XmlSoundInfo() = default;

    // The flags of an "effect" text: words split at "|", trimmed and
    // compared in lower case; unknown words add nothing.
    static BYTE ParseEffect(const char* text);

    CString m_name;
    CString m_file;
    LONG m_specificPath = 0;
    BYTE m_effect = 0;
    LONG m_volume = 0;
    LONG m_delayTime = 0;
};
