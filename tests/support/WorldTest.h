#pragma once

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/SceneManager.h"
#include "foundation/signals/ProjectSignals.h"
#include "support/VillageTest.h"

#include <deque>

// Sets off from the real village for the real world scene, on a road of the test's own.
class WorldTest : public VillageTest {
public:
    // The events, each a `mapEvent` in one line of YAML, take the place of the first chapter's first few.
    void OpenRoad(const std::vector<std::string>& events, const Save& save = {}, LaunchOptions options = {});

    // Returns once the world is the only scene, or has been left again.
    void SetOff(int event);
    bool ReachesVillage();

    // The index of the last event completed.
    static int Progress() { return Amount("chapters/Forest"); }

    template <class T>
    static T& Service() {
        return SceneManager::Get().Persistent().GetContainer().Resolve<T>();
    }

    // Counts the signal from now on.
    template <class Signal>
    const int& Count() {
        int& count = counts.emplace_back();
        subscriptions.push_back(Service<SignalBus>().On<Signal>().Subscribe([&count](const Signal&) { ++count; }));
        return count;
    }

private:
    std::deque<int> counts;
    std::vector<Subscription> subscriptions;
};
