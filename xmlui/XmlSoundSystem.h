// Registry of sound descriptions by name.
#pragma once

#include "action/CZelPtr.h"
#include "action/CZelSingletonEx.h"
#include "platform/CMap.h"
#include "xmlui/XmlSoundInfo.h"

class XmlSoundSystem : public CZelSingletonEx<XmlSoundSystem> {
public:
    using SoundPtr = CZelPtr<XmlSoundInfo>;

    XmlSoundSystem();

    // Registers (replacing a sound of the same name); 0 without info or name.
    LONG AddSound(const SoundPtr& info);
    SoundPtr GetSoundInfo(const char* name) const;
    // The file path of a named sound; an unknown name is taken as a path.
    CString GetSoundPath(const char* name) const;
    INT_PTR GetCount() const { return m_sounds.GetCount(); }

private:
    CMap<CString, LPCSTR, SoundPtr, const SoundPtr&> m_sounds;
};
