#pragma once

#include "battle/rules/abilities/Ability.h"
#include "battle/rules/abilities/RollScript.h"
#include "engine/async/Cancellation.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/GameTypes.h"
#include "foundation/data/dialog/DialogPiece.h"
#include "foundation/data/loot/LootTable.h"
#include "foundation/signals/BattlePhase.h"

#include <functional>
#include <memory>
#include <vector>

namespace DI::Signals::Core::Types {

// The signals that exist for the whole run. One with a BattlePhase sets off the passive effects of that phase.

struct PauseGameSignal {};
struct ResumeGameSignal {};

// Leaves the world for the village.
struct ExitGameSignal {};

// Sets off from the village for the target event.
struct PlayGameSignal {};

struct DisplayDialogSignal {
    std::function<Transform*()> TargetTransform;
    ::RelativePlacement RelativePlacement = ::RelativePlacement::Right;
    std::vector<DialogPiece> DialogPieces;
    bool DisplayBackground = true;
};

struct DismissDialogSignal {};

struct DisplayGuideHandSignal {
    std::function<Transform*()> TargetTransform;
    std::function<Transform*()> FromTransform; // Where a drag gesture starts.
    ::RelativePlacement RelativePlacement = ::RelativePlacement::Right;
    float Rotation = 0;
    float FromRotation = 0;
    Vec2 Offset;
    std::function<bool()> ClearCondition; // The hand goes when this turns true.
    bool Mirror = false;
    std::vector<Ref<Transform>> AdditionalTargets;
};

struct DismissGuideHandSignal {};

struct EventStartedSignal {
    Ref<MapEventData> EventData;
};

struct IntroTransitionToEventSceneStarted {
    static constexpr EBattlePhase BattlePhase = EBattlePhase::BattleStart;
    Ref<MapEventData> EventData;
};

struct IntroTransitionToEventSceneEnded {
    Ref<MapEventData> EventData;
};

struct EventVictorySignal {
    static constexpr EBattlePhase BattlePhase = EBattlePhase::BattleEnd;
    Ref<MapEventData> EventData;
};

// Also fired between two waves.
struct VictoryScreenDoneSignal {
    Ref<MapEventData> EventData;
};

struct EventFinishedSignal {
    Ref<MapEventData> EventData;
};

struct TurnStartedSignal {
    std::shared_ptr<OverallAbilityResult> Result;
};

struct TurnTransitionEndedSignal {
    static constexpr EBattlePhase BattlePhase = EBattlePhase::TurnStart;
    Ref<AbstractCharacter> Character;
};

struct PlayerRolledSignal {
    const ::ScriptedRoll* ScriptedRoll = nullptr;
    std::shared_ptr<OverallAbilityResult> Roll;
};

// A power sets Spell; the reroll button sets only Ability.
struct ApplySpellSignal {
    ::Ability* Ability = nullptr;
    ActiveSpellInventoryItemObject* Spell = nullptr;
};

struct RemoveSpellSignal {
    ActiveSpellInventoryItemObject* Spell = nullptr;
};

struct AttackStartedSignal {
    static constexpr EBattlePhase BattlePhase = EBattlePhase::AttackStart;
    Ref<AbstractCharacter> Character;
};

// Ends a turn, whether or not there was an attack.
struct AttackCompleteSignal {
    static constexpr EBattlePhase BattlePhase = EBattlePhase::TurnEnd;
    Ref<AbstractCharacter> Character;
};

struct CharacterDiedSignal {
    Ref<AbstractCharacter> Character;
};

struct UIRewardPopupActivatedSignal {
    bool isStartingReward = false;
    std::vector<::LootTable*> LootTable;
};

struct UIRewardPopupDeactivatedSignal {};

struct StartSkippableSequenceSignal {
    CancellationSource CancellationTokenSource;
};

struct EndSkippableSequenceSignal {
    CancellationSource CancellationTokenSource;
};

} // namespace DI::Signals::Core::Types

using namespace DI::Signals::Core::Types;
