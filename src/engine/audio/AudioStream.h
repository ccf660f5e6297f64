#pragma once

#include "engine/audio/AudioFile.h"

#include <array>
#include <condition_variable>
#include <mutex>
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

// Decodes a long sound on a thread of its own, a few pieces ahead of the one who plays it.
class AudioStream {
public:
    AudioStream(std::filesystem::path path, float startSeconds, bool loop);

    // The next piece, which holds until Pop. Null at the end, and if it is not ready and the caller will not wait.
    const AudioSamples* Peek(bool wait);
    void Pop();

private:
    void Decode(const std::stop_token& stop, const std::filesystem::path& path, float startSeconds, bool loop);

    std::array<AudioSamples, 8> pieces;
    std::mutex mutex;
    std::condition_variable_any changed;
    std::size_t made = 0;
    std::size_t taken = 0;
    bool ended = false;
    std::jthread decoder;
};
