#pragma once

#include "engine/render/Sprite.h"

#include <string_view>
#include <unordered_map>

// Every baked sprite, by id. Only the index is read here; a picture is decoded when it is first drawn.
class SpriteLibrary {
public:
    static constexpr std::string_view IndexFile = "sprites.txt";

    // Starts with the sprite "white" and the folder "baked" beside the executable.
    SpriteLibrary();

    // Adds the sprites of another baked folder, given in full or from the executable's folder.
    void Add(const std::filesystem::path& folder);

    // Null for an unknown id. Sprites live as long as the library.
    const Sprite* Find(std::string_view id) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>()(id); }
    };

    // Looked up for every path that a scene names as it loads.
    std::unordered_map<std::string, Sprite, Hash, std::equal_to<>> sprites;
};
