/*
 * Fills a container's signal bus in two steps for each scope: signal types are declared first,
 * then some are tied to their handlers. The project scope leads to scene changes and the core
 * scope to the turn manager, while the village scope only declares. A container of installers runs
 * the same two steps for each of its members in turn.
 */
#include "foundation/signals/SignalInstallers.h"

#include "battle/rules/TurnManager.h"
#include "foundation/signals/BuildingSignals.h"
#include "foundation/signals/CoreSignals.h"
#include "foundation/signals/MetaSignals.h"
#include "foundation/signals/ProjectSignals.h"
#include "foundation/start/SceneLoader.h"

namespace DI::Signals {

// Declaration comes first because the bindings ask the bus for signals. The container must already
// be able to resolve the bus.
void AbstractSignalInstaller::InstallBindings(Container& container) const {
    DeclareSignals(container.Resolve<SignalBus>());
    BindSignals(container);
}

// Each installer finishes both steps before the next begins, so a binding can count on signals
// declared by earlier installers but not by later ones.
void AbstractSignalInstallerContainer::InstallBindings(Container& container) const {
    for (const AbstractSignalInstaller* installer : Installers()) {
        installer->InstallBindings(container);
    }
}

// Every signal that carries a battle phase is declared here, in the scope of the whole run, and
// not with the world scene's signals.
void ProjectSignalInstaller::DeclareSignals(SignalBus& signalBus) const {
    Declare<PauseGameSignal, ResumeGameSignal, ExitGameSignal, PlayGameSignal, DisplayDialogSignal, DismissDialogSignal,
            DisplayGuideHandSignal, DismissGuideHandSignal, EventStartedSignal, IntroTransitionToEventSceneStarted,
            IntroTransitionToEventSceneEnded, EventVictorySignal, VictoryScreenDoneSignal, EventFinishedSignal,
            TurnStartedSignal, TurnTransitionEndedSignal, PlayerRolledSignal, ApplySpellSignal, RemoveSpellSignal,
            AttackStartedSignal, AttackCompleteSignal, CharacterDiedSignal>(signalBus);
    // The popup belongs to the world scene, but the reward event that opens it outlives every scene.
    Declare<UIRewardPopupActivatedSignal, UIRewardPopupDeactivatedSignal>(signalBus);
}

void ProjectSignalInstaller::BindSignals(Container& container) const {
    const SignalBus& signalBus = container.Resolve<SignalBus>();
    // Goes straight to the scene loader, with no service resolved when the signal fires.
    container.Listen(signalBus.On<ExitGameSignal>(), &Utility::SceneLoader::GoToMeta);
    container.Listen(signalBus.On<PlayGameSignal>(), &Utility::SceneLoader::GoToWorld);
}

void CoreSignalInstaller::DeclareSignals(SignalBus& signalBus) const {
    Declare<EndOfGameReachedSignal, ShowVillageUISignal, VillageEventChoiceSignal, UIGameIntroLogoToggle,
            UIGameIntroLetterToggle>(signalBus);
}

void CoreSignalInstaller::BindSignals(Container& container) const {
    // The signal is deduced from the method's parameter, so changing that parameter's type in the
    // turn manager also changes which signal triggers it.
    BindSignalToMethod(container, &TurnManager::OnBattleStarted);
    BindSignalToMethod(container, &TurnManager::OnAttackCompleted);
    BindSignalToMethod(container, &TurnManager::OnCharacterDeath);
    BindSignalToMethod(container, &TurnManager::OnTransitionedToBattleScene);
}

void MetaSignalInstaller::DeclareSignals(SignalBus& signalBus) const {
    // Each form signal is a type of its own through its tag, so a new alias needs its own entry:
    // declaring one does not cover the others made from the same template.
    Declare<DiceAddedToTraySignal, OnBattleSpoilsClaimedSignal, StartGuideSignal, ShowGrandObjectiveCompleteSignal,
            MetaDiceGrabbedSignal, MetaDiceDroppedSignal, SkipUpgradeFormSignal, ArmoryMainFormSignal,
            ArmoryInfoFormSignal, ArmoryUpgradeFormSignal, CastleMainFormSignal, CastleInfoFormSignal,
            CastleUpgradeFormSignal, WizardSpellFormSignal, WizardInfoFormSignal, WizardUpgradeFormSignal,
            GoldmineUpgradeFormSignal, GoldmineInfoFormSignal, LumberyardUpgradeFormSignal, LumberyardInfoFormSignal,
            QuarryUpgradeFormSignal, QuarryInfoFormSignal, SetBuildingLevelSignal, SkipBuildingUpgradeSignal,
            UnlockSpellSignal, RoyalGiftFormSignal>(signalBus);
}

} // namespace DI::Signals
