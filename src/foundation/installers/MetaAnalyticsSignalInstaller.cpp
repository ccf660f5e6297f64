/*
 * Turns game signals into analytics events. BindSignals binds the class and ties its four handlers
 * to their signals; each handler then sends one custom event with a few named values. Construct
 * has to run before the handlers, since it fills the pointers that they use unchecked.
 */
#include "foundation/installers/MetaAnalyticsSignalInstaller.h"

#include "engine/core/Engine.h"
#include "foundation/data/buildings/ScriptableBuilding.h"
#include "foundation/data/hero/Spells.h"
#include "world/map/MapFetcher.h"

namespace DI::Signals::Project {

void MetaAnalyticsSignalInstaller::Construct(Container& container) {
    container.Inject(mapFetcher);
    analytics = &Engine::Service<Analytics>();
}

void MetaAnalyticsSignalInstaller::OnBuildingLevelIncrease(const SetBuildingLevelSignal& signal) {
    const std::string& name = signal.Building->DisplayName();
    // Reaching level 1 counts as constructing, and other levels as upgrading: level 3 sends
    // upgradeBuilding with the name alone.
    if (signal.Level == 1) {
        analytics->CustomEvent("constructBuilding", {{"buildingName", name}, {"buildingLevel", 1}});
    } else {
        analytics->CustomEvent("upgradeBuilding", {{"buildingName", name}});
    }
}

void MetaAnalyticsSignalInstaller::OnBattleStarted(const PlayGameSignal& /*signal*/) {
    // The signal carries no position that is used here, so both indexes are read from the map as
    // it stands when the signal arrives.
    analytics->CustomEvent("battleStarted", {{"chapterIndex", mapFetcher->ChapterCollection()->Index()},
                                             {"battleIndex", mapFetcher->TargetEvent()}});
}

void MetaAnalyticsSignalInstaller::OnUpgradeSkipped(const SkipBuildingUpgradeSignal& signal) {
    analytics->CustomEvent(
        "skipUpgrade", {{"buildingName", signal.Building->DisplayName()}, {"cost", signal.Free ? "Free" : "Watch ad"}});
}

void MetaAnalyticsSignalInstaller::OnSpellUnlocked(const UnlockSpellSignal& signal) {
    analytics->CustomEvent("unlockSpell", {{"spellName", signal.Spell->DisplayName()}});
}

void MetaAnalyticsSignalInstaller::BindSignals(Container& container) const {
    // The installer that runs this is a temporary made in MetaInstaller, so the handlers need an
    // object of the class that the container keeps.
    container.Bind<MetaAnalyticsSignalInstaller>();
    BindSignalToMethod(container, &MetaAnalyticsSignalInstaller::OnBuildingLevelIncrease);
    BindSignalToMethod(container, &MetaAnalyticsSignalInstaller::OnBattleStarted);
    BindSignalToMethod(container, &MetaAnalyticsSignalInstaller::OnUpgradeSkipped);
    BindSignalToMethod(container, &MetaAnalyticsSignalInstaller::OnSpellUnlocked);
}

} // namespace DI::Signals::Project
