#pragma once

#include <filesystem>
#include <string>

// Claims the save folder and gives the engine its Preferences, RemoteSettings, Analytics and Advertisements (also
// found as HouseAdvertisements). Call it before anything that uses them is made, so that they end last. Throws
// std::runtime_error if another game has the folder.
void ProvideDefaultServices(const std::filesystem::path& saveFolder, const std::string& remoteSettingsAddress);
