/*
 * Plain records that carry the data of each signal to its listeners, with some kinds told apart by
 * their C++ type alone.
 */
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

// The tag is not stored; it makes grabbing and dropping distinct types, so each can be listened to
// separately.
template <class Tag>
struct MetaDiceSignal {
    Ref<MetaDraggableDie> Die;
};

using MetaDiceGrabbedSignal = MetaDiceSignal<struct GrabbedTag>;
using MetaDiceDroppedSignal = MetaDiceSignal<struct DroppedTag>;

} // namespace DI::Signals::Meta::Types

using namespace DI::Signals::Meta::Types;
