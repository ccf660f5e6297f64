#pragma once

#include "engine/content/DataAsset.h"
#include "engine/di/Container.h"

// Fills a container with bindings. The project file and each scene file list theirs, to be run in that order.
class Installer : public DataAsset {
public:
    virtual void InstallBindings(Container& container) = 0;
};
