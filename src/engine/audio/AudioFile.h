#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

struct sf_private_tag;

// Decodes a mono or stereo sound file piece by piece.
class AudioFile {
public:
    // Throws std::runtime_error if the file is not such a sound.
    explicit AudioFile(const std::filesystem::path& path);

    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    std::size_t Frames() const { return frames; }
    float Length() const { return static_cast<float>(frames) / static_cast<float>(sampleRate); }

    // The length of a complete Ogg Vorbis file, read from its first and last pages without setting up a decoder,
    // which takes a thousand times as long. Nothing for any other file.
    static std::optional<float> QuickLength(const std::filesystem::path& path);

    void Seek(float seconds);

    // Decodes into `samples`, channels interleaved, and returns the part that was filled: all of it until the end.
    std::span<float> Read(std::span<float> samples);

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file;
    int channels = 0;
    int sampleRate = 0;
    std::size_t frames = 0;
};
