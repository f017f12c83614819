// Local cache of remote files and images. Created idle; it starts its
// download workers only when first asked for a file. The host's instance
// replaces a module's own.
#pragma once

#include "action/CZelSingletonEx.h"

class FileCacheSystem : public CZelSingletonEx<FileCacheSystem> {
public:
    FileCacheSystem() = default;
    ~FileCacheSystem() override = default;
};
