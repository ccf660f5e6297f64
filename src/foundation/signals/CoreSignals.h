#pragma once

#include "engine/core/Ref.h"
#include "foundation/GameTypes.h"
#include "foundation/signals/VillageEventChoice.h"

namespace DI::Signals::Core::Types {

// The signals that exist in the world scene only.

struct EndOfGameReachedSignal {};

struct ShowVillageUISignal {
    Ref<VillageEventData> EventData;
};

struct VillageEventChoiceSignal {
    VillageEventChoice Choice = VillageEventChoice::Dice;
};

struct UIGameIntroLogoToggle {
    bool show = false;
};

struct UIGameIntroLetterToggle {
    bool show = false;
};

} // namespace DI::Signals::Core::Types

using namespace DI::Signals::Core::Types;
