#include "engine/audio/AudioFile.h"

#include <fmt/core.h>
#include <sndfile.h>

#include <stdexcept>

AudioFile::AudioFile(const std::filesystem::path& path) : file(nullptr, sf_close) {
    SF_INFO info{};
    file.reset(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) {
        throw std::runtime_error(fmt::format("{} cannot be played: {}", path.string(), sf_strerror(nullptr)));
    }
    if (info.channels > 2 || info.frames <= 0 || info.frames == SF_COUNT_MAX) {
        throw std::runtime_error(path.string() + " cannot be played: expected a complete mono or stereo sound");
    }
    channels = info.channels;
    sampleRate = info.samplerate;
    frames = static_cast<std::size_t>(info.frames);
}

void AudioFile::Seek(float seconds) {
    sf_seek(file.get(), static_cast<sf_count_t>(static_cast<double>(seconds) * sampleRate), SEEK_SET);
}

std::span<float> AudioFile::Read(std::span<float> samples) {
    return samples.first(static_cast<std::size_t>(sf_read_float(file.get(), samples.data(), std::ssize(samples))));
}
