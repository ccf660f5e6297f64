/*
 * Writes a road of the test's own into the chapters file, then moves the running game between
 * village and world.
 */
#include "support/WorldTest.h"

#include "world/map/MapFetcher.h"

#include <fstream>

void WorldTest::OpenRoad(const std::vector<std::string>& events, const Save& save, LaunchOptions options) {
    std::ifstream file(QUARNEL_SOURCE_DIR "/content/data/chapters.yaml");
    std::string chapters;
    std::size_t index = 0;
    bool isReplaced = false;
    for (std::string line; std::getline(file, line);) {
        // An event may span several lines. With two events given, the first two items are replaced
        // and the lines below each are dropped, up to the next item; from the third item on, lines
        // are copied.
        if (line.starts_with("    - ")) {
            isReplaced = index < events.size();
            chapters += (isReplaced ? "    - mapEvent: " + events[index++] : line) + '\n';
        } else if (!isReplaced) {
            chapters += line + '\n';
        }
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
