#pragma once

#include <filesystem>
#include <optional>

// A sound file of the content. Nothing is read from it until it is needed.
class AudioClip {
public:
    explicit AudioClip(std::filesystem::path path) : path(std::move(path)) {}

    const std::filesystem::path& Path() const { return path; }

    // In seconds. A damaged file is logged as an error, once, and has no length.
    float Length() const;

private:
    std::filesystem::path path;
    mutable std::optional<float> length;
};
