/*
 * Fills a map of sprites from the indexes that BakeSprites writes, and hands out pointers into it.
 */
#include "engine/render/SpriteLibrary.h"

#include <SDL.h>

#include <fstream>
#include <iomanip>

SpriteLibrary::SpriteLibrary() {
    Add("baked");
}

void SpriteLibrary::Add(const std::filesystem::path& folder) {
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    // An absolute folder replaces the base path when joined to it.
    const std::filesystem::path root = std::filesystem::path(base ? base.get() : "") / folder;
    std::ifstream index(root / IndexFile);
    Sprite sprite;
    while (index >> std::quoted(sprite.id) >> sprite.size.x >> sprite.size.y >> sprite.pivot.x >> sprite.pivot.y >>
           sprite.border.left >> sprite.border.top >> sprite.border.right >> sprite.border.bottom) {
        sprite.bakedFile = root / (sprite.id + ".qoi");
        // An id that is already there is overwritten in place, so pointers from Find stay valid
        // and show the newer sprite.
        sprites[sprite.id] = sprite;
    }
}

const Sprite* SpriteLibrary::Find(std::string_view id) const {
    if (const auto found = sprites.find(id); found != sprites.end()) {
        return &found->second;
    }
    return id == Sprite::White().id ? &Sprite::White() : nullptr;
}
