#pragma once

#include <filesystem>
#include <optional>
#include <string>

struct FieldSource;

// A sound file of the content. Nothing is read from it until it is needed.
class AudioClip {
public:
    explicit AudioClip(std::filesystem::path path) : path(std::move(path)) {}

    // The clip whose path below content/audio, without ".ogg", is `id`; null if there is none. It ends with the engine.
    static const AudioClip* Find(const std::string& id);

    const std::filesystem::path& Path() const { return path; }

    // In seconds. A damaged file is logged as an error, once, and has no length.
    float Length() const;
    // For a length found by another thread, such as the one that decoded the clip.
    void KnowLength(float seconds) const { length = seconds; }

    // Why the clip cannot be played through, or nothing. Decodes all of it, once.
    const std::string& Fault() const;

private:
    std::filesystem::path path;
    mutable std::optional<float> length;
    mutable std::optional<std::string> fault;
};

void ReadField(const FieldSource& source, const AudioClip*& clip);
