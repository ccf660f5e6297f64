#pragma once

#include "engine/core/Math.h"

#include <filesystem>
#include <string>

// One picture of the game's art. Texture coordinates always run from (0, 0) at its bottom-left corner to (1, 1) at
// its top-right: where it lies in an atlas is settled when it is drawn.
struct Sprite {
    static constexpr float PixelsPerUnit = 100;

    // A solid white square, one world unit wide.
    static const Sprite& White();

    // Its rectangle around the pivot, in world units.
    Rect Bounds() const { return {-pivot / PixelsPerUnit, size / PixelsPerUnit}; }

    std::string id;
    // Pixels at 1920x1080, whatever resolution it was baked at. The pivot counts from the bottom-left corner.
    Vec2 size;
    Vec2 pivot;
    Insets border;
    std::filesystem::path bakedFile;
};
