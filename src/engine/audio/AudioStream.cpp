#include "engine/audio/AudioStream.h"

namespace {

constexpr std::size_t PieceSamples = 16384;

} // namespace

void AudioSamples::Read(AudioFile& file, std::size_t count) {
    channels = file.Channels();
    sampleRate = file.SampleRate();
    values.resize(count);
    values.resize(file.Read(values).size());
}

AudioStream::AudioStream(std::filesystem::path path, float startSeconds, bool loop, Keep keep)
    : keep(std::move(keep)), decoder([this, path = std::move(path), startSeconds, loop](const std::stop_token& stop) {
          try {
              Decode(stop, path, startSeconds, loop);
          } catch (const std::runtime_error&) { // NOLINT(bugprone-empty-catch)
              // The file opened when its length was read. If it has gone since, the sound just ends.
          }
          const std::scoped_lock lock(mutex);
          ended = true;
          changed.notify_all();
      }) {}

std::optional<std::size_t> AudioStream::Next(bool wait) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return made > given || ended || !wait; });
    if (made == given) {
        return std::nullopt;
    }
    return given++ % Slots;
}

void AudioStream::Release() {
    {
        const std::scoped_lock lock(mutex);
        ++released;
    }
    // Once the lock is let go, so that the decoder does not wake only to wait for it.
    changed.notify_all();
}

void AudioStream::Decode(const std::stop_token& stop, const std::filesystem::path& path, float startSeconds,
                         bool loop) {
    AudioFile file(path);
    file.Seek(startSeconds);
    while (!stop.stop_requested()) {
        piece.Read(file, PieceSamples);
        if (piece.values.empty() && loop) {
            file.Seek(0);
            piece.Read(file, PieceSamples);
        }
        if (piece.values.empty()) {
            return;
        }
        {
            std::unique_lock lock(mutex);
            if (!changed.wait(lock, stop, [this] { return made - released < Slots; })) {
                return;
            }
        }
        // Outside the lock, as the slot is this thread's until the piece is counted as made.
        keep(made % Slots, piece);
        const std::scoped_lock lock(mutex);
        ++made;
        changed.notify_all();
    }
}
