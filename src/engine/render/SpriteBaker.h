#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Rasterises every drawing below `artFolder` that has changed since the last time, and writes the index that
// SpriteLibrary reads. Returns one line for each faulty drawing.
std::vector<std::string> BakeSprites(const std::filesystem::path& artFolder, const std::filesystem::path& bakedFolder);
