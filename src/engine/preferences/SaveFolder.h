#pragma once

#include <filesystem>

// The folder that holds everything the game writes, claimed by one game at a time. The claim ends with this object or
// with the process, however that ends.
class SaveFolder {
public:
    // The game's folder in the user's XDG data folder.
    static std::filesystem::path Default();

    // Makes the folder if need be. Throws std::runtime_error, with a message for the player, if another game has it.
    explicit SaveFolder(std::filesystem::path folder);
    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
    int descriptor = -1;
};
