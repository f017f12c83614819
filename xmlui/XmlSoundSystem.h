// Registry of sound descriptions by name.
#pragma once

#include <string>
#include <unordered_map>

#include "action/CZelPtr.h"
#include "action/CZelSingletonEx.h"
#include "xmlui/XmlSoundInfo.h"

class XmlSoundSystem : public CZelSingletonEx<XmlSoundSystem> {
public:
    using SoundPtr = CZelPtr<XmlSoundInfo>;

    // Registers (replacing a sound of the same name); 0 without info or name.
    LONG AddSound(const SoundPtr& info);
    SoundPtr GetSoundInfo(const char* name) const;
    // The file path of a named sound; an unknown name is taken as a path.
    CString GetSoundPath(const char* name) const;
    INT_PTR GetCount() const { return static_cast<INT_PTR>(m_sounds.size()); }

private:
    std::unordered_map<std::string, SoundPtr> m_sounds;
};
