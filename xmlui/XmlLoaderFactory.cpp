/*
 * Maps a root element name to a new loader of that kind, comparing names without regard to case
 * through strcasecmp. The caller owns and deletes the result. Because of nothrow new, a failed
 * allocation also yields null, the same as an unknown name.
 */
#include "xmlui/XmlLoaderFactory.h"

#include <new>
#include <strings.h>
#include <tinyxml.h>

#include "xmlui/XmlConfigLoader.h"
#include "xmlui/XmlImageLoader.h"
#include "xmlui/XmlMenuLoader.h"
#include "xmlui/XmlSoundLoader.h"
#include "xmlui/XmlStringTLoader.h"
#include "xmlui/XmlUILoader.h"

XmlLoader* XmlLoaderFactory::CreateLoader(TiXmlElement* root) const {
    // A null element yields null.
    return root ? CreateLoader(root->Value()) : nullptr;
}

XmlLoader* XmlLoaderFactory::CreateLoader(const char* rootName) const {
    if (rootName == nullptr) return nullptr;
    if (strcasecmp(rootName, "CONFIG_INFO") == 0) return new (std::nothrow) XmlConfigLoader;
    if (strcasecmp(rootName, "STRINGTABLE_INFO") == 0) return new (std::nothrow) XmlStringTLoader;
    if (strcasecmp(rootName, "IMAGE_INFO") == 0) return new (std::nothrow) XmlImageLoader;
    if (strcasecmp(rootName, "SOUND_INFO") == 0) return new (std::nothrow) XmlSoundLoader;
    if (strcasecmp(rootName, "GUI_INFO") == 0) return new (std::nothrow) XmlUILoader;
    if (strcasecmp(rootName, "MENU_INFO") == 0) return new (std::nothrow) XmlMenuLoader;
    // Any other name, including an empty one, yields null.
    return nullptr;
}
