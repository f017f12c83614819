/*
 * Turns an "effect" attribute into a combination of effect flag bits.
 */
#include "xmlui/XmlSoundInfo.h"

#include <sstream>
#include <string>

BYTE XmlSoundInfo::ParseEffect(const char* text) {
    static const struct {
        const char* word;
        BYTE flag;
    } kEffects[] = {{"fadein", kFadeIn},   {"fadeout", kFadeOut}, {"vibration", kVibration},
                    {"speedx2", kSpeedX2}, {"speedx3", kSpeedX3}, {"speedx4", kSpeedX4}};
    if (text == nullptr) return 0;
    BYTE flags = 0;
    std::istringstream parts(text);
    std::string part;
    // Example: " Fade In|SPEEDX2|echo" gives three parts. "fade in" matches no word, "speedx2"
    // gives 0x08 and "echo" adds nothing, so the result is 0x08. A repeated word sets the same bit
    // again.
    while (std::getline(parts, part, '|')) {
        CString word(part);
        word.Trim().MakeLower();
        for (const auto& effect : kEffects)
            if (word == effect.word) flags |= effect.flag;
    }
    return flags;
}
