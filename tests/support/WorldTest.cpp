#include "support/WorldTest.h"

#include "world/map/MapFetcher.h"

#include <fstream>

void WorldTest::OpenRoad(const std::vector<std::string>& events, const Save& save, LaunchOptions options) {
    std::string road;
    for (const std::string& event : events) {
        road += "    - mapEvent: " + event + '\n';
    }
    std::ifstream file(QUARNEL_SOURCE_DIR "/content/data/chapters.yaml");
    std::string chapters;
    for (std::string line; std::getline(file, line);) {
        chapters += line + '\n' + (line == "  events:" ? std::exchange(road, {}) : "");
    }
    WriteContent("data/chapters.yaml", chapters);
    OpenVillage(save, std::move(options));
}

void WorldTest::SetOff(int event) {
    Service<MapFetcher>().SetTargetEvent(event);
    Service<SignalBus>().Fire<PlayGameSignal>();
    ASSERT_TRUE(game->WaitUntil([] { return SceneManager::Get().Find("Meta") == nullptr; }));
}

bool WorldTest::ReachesVillage() {
    const bool arrived = game->WaitUntil(
        [] { return SceneManager::Get().Find("Meta") != nullptr && SceneManager::Get().Find("World") == nullptr; }, 10);
    game->Wait(0.5F);
    return arrived;
}
