#pragma once

#include "engine/core/Ref.h"
#include "foundation/GameTypes.h"
#include "foundation/data/progress/Objectives.h"

#include <vector>

namespace DI::Signals::Meta::Types {

// The signals of the village's dice tray, guides and objectives.

struct DiceAddedToTraySignal {};
struct OnBattleSpoilsClaimedSignal {};

struct StartGuideSignal {
    std::vector<ScriptableMetaGuide*> GuideList;
};

struct ShowGrandObjectiveCompleteSignal {
    ::Objective* Objective = nullptr;
};

struct MetaDiceGrabbedSignal {
    Ref<MetaDraggableDie> Die;
};

struct MetaDiceDroppedSignal {
    Ref<MetaDraggableDie> Die;
};

} // namespace DI::Signals::Meta::Types

using namespace DI::Signals::Meta::Types;
