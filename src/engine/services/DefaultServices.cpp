/*
 * Creates the standard services for one save folder and registers them with the engine.
 */
#include "engine/services/DefaultServices.h"

#include "engine/core/Engine.h"
#include "engine/preferences/Preferences.h"
#include "engine/preferences/SaveFolder.h"
#include "engine/services/FileAnalytics.h"
#include "engine/services/HouseAdvertisements.h"
#include "engine/services/JsonRemoteSettings.h"

void ProvideDefaultServices(const std::filesystem::path& saveFolder, const std::string& remoteSettingsAddress) {
    // Comes first, so that a folder already taken by another game throws before any other service
    // is made for it.
    Engine::Provide(std::make_shared<SaveFolder>(saveFolder));
    Engine::Provide(std::make_shared<Preferences>(saveFolder));
    Engine::Provide<RemoteSettings>(
        std::make_shared<JsonRemoteSettings>(remoteSettingsAddress, saveFolder / "last-remote-settings.json"));
    Engine::Provide<Analytics>(std::make_shared<FileAnalytics>(saveFolder / "analytics.jsonl"));

    const auto house = std::make_shared<HouseAdvertisements>();
    // One instance registered under two types, so both look-ups share the same state.
    Engine::Provide(house);
    Engine::Provide<Advertisements>(house);
}
