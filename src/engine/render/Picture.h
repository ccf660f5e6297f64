#pragma once

#include "engine/core/Color.h"

#include <filesystem>
#include <string_view>
#include <vector>

// Pixels in main memory, with premultiplied alpha and the top row first. Loading and saving throw when they fail.
struct Picture {
    static Picture Blank(Vec2Int size, Color32 color = {0, 0, 0, 0});
    static Picture Load(const std::filesystem::path& file);
    // Reads what SaveQoi wrote, several times faster than Load does.
    static Picture LoadQoi(const std::filesystem::path& file);
    static Picture FromSvg(std::string_view svg, Vec2Int size);

    void SavePng(const std::filesystem::path& file) const;
    void SaveQoi(const std::filesystem::path& file) const;

    // The pixel at a point counted from the bottom-left corner, as screen points are.
    Color32 At(Vec2Int point) const { return pixels.at((size.y - 1 - point.y) * size.x + point.x); }
    bool IsOpaque() const;

    // A larger copy that has this one `margin` pixels from its top and left, and repeats the edges all around.
    Picture Extruded(int margin, Vec2Int newSize) const;
    Picture Halved() const;
    // Keeps the top-left part.
    void Crop(Vec2Int newSize);

    Vec2Int size;
    std::vector<Color32> pixels;
};
