#pragma once

#include "engine/audio/AudioFile.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Decoded sound, channels interleaved.
struct AudioSamples {
    // Decodes up to `count` more samples of a file, in the place of these.
    void Read(AudioFile& file, std::size_t count);

    int channels = 0;
    int sampleRate = 0;
    std::vector<float> values;
};

// Decodes a long sound on a thread of its own, a few pieces ahead of the one who plays it. Each piece is handed to
// `keep` on that thread with its slot, one of `Slots`, which no later piece takes until the player has released it.
class AudioStream {
public:
    static constexpr std::size_t Slots = 8;

    using Keep = std::function<void(std::size_t slot, const AudioSamples& piece)>;

    AudioStream(std::filesystem::path path, float startSeconds, bool loop, Keep keep);

    // The slot of the next piece that has been kept, which is then the player's. Nothing at the end, and if it is not
    // ready and the caller will not wait.
    std::optional<std::size_t> Next(bool wait);
    // The player is done with the oldest piece that it was given, whose slot then takes another.
    void Release();

private:
    void Decode(const std::stop_token& stop, const std::filesystem::path& path, float startSeconds, bool loop);

    Keep keep;
    AudioSamples piece;
    std::mutex mutex;
    std::condition_variable_any changed;
    std::size_t made = 0;
    std::size_t given = 0;
    std::size_t released = 0;
    bool ended = false;
    std::jthread decoder;
};
