#pragma once

#include "engine/content/DataAsset.h"

#include <string_view>

// A channel of the mixer. Its sounds are as loud as its exposed parameter says, in decibels.
class MixerGroup : public DataAsset {
public:
    const std::string& Name() const { return AssetName(); }
    std::string VolumeParameter() const { return Name() + "_Volume"; }

    // Sets an exposed parameter of the mixer; minus infinity is silence.
    static void SetParameter(std::string_view parameter, float decibels);
};
