/*
 * Declares a class with two roles: it binds signals as an installer, and it receives them as the
 * object that reports them.
 */
#pragma once

#include "engine/services/Analytics.h"
#include "foundation/signals/BuildingSignals.h"
#include "foundation/signals/ProjectSignals.h"
#include "foundation/signals/SignalInstallers.h"

namespace DI::Signals::Project {

// Reports what the player does in the village to the analytics client.
class MetaAnalyticsSignalInstaller : public AbstractSignalInstaller {
public:
    void Construct(Container& container);

    void OnBuildingLevelIncrease(const SetBuildingLevelSignal& signal);
    void OnBattleStarted(const PlayGameSignal& signal);
    void OnUpgradeSkipped(const SkipBuildingUpgradeSignal& signal);
    void OnSpellUnlocked(const UnlockSpellSignal& signal);

protected:
    void BindSignals(Container& container) const override;

private:
    // Both pointers stay null in an object that only binds the signals; Construct fills them in
    // the one that handles them.
    MapFetcher* mapFetcher = nullptr;
    Analytics* analytics = nullptr;
};

} // namespace DI::Signals::Project
