/*
 * Decodes through libsndfile, and separately works out the length of an Ogg Vorbis file from its
 * bytes. The constructor accepts a file and fixes its format, on which later reads rely. The quick
 * way takes the stream's serial number and sample rate from the first page, then searches the end
 * of the file backwards for that stream's last page. Whatever it does not recognise gives nothing
 * instead of an exception, so that a caller can turn to the decoder.
 */
#include "engine/audio/AudioFile.h"

#include <fmt/core.h>
#include <sndfile.h>

#include <array>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace {

// An Ogg page: a header of 27 bytes, a table of up to 255 segment sizes, and the segments.
constexpr std::size_t PageHeader = 27;
// 27 + 255 + 65025 = 65307 bytes, so a tail of this size has room for any last page.
constexpr std::size_t LargestPage = PageHeader + 255 + 255 * 255;
constexpr char FirstPage = 2;
constexpr char LastPage = 4;
// The first page holds the identification packet alone.
constexpr std::size_t IdentificationSize = 30;

std::uint64_t LittleEndian(const char* bytes, int size) {
    std::uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        // Without the cast, a byte above 127 could be negative and overwrite the higher bits. The
        // bytes 44 AC 00 00 give 0xAC44, which is 44100.
        value = value << 8U | static_cast<unsigned char>(bytes[i]);
    }
    return value;
}

// The capture pattern and version 0, a page of that kind, and the stream of the first page.
bool IsPage(const char* page, const char* serial, char kind) {
    // The fifth byte compared is the literal's terminating zero, which stands for the version.
    return std::memcmp(page, "OggS", 5) == 0 && (page[5] & kind) != 0 && std::memcmp(page + 14, serial, 4) == 0;
}

} // namespace

AudioFile::AudioFile(const std::filesystem::path& path) : file(nullptr, sf_close) {
    SF_INFO info{};
    file.reset(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) {
        // There is no handle after a failed open, and null asks for the error of that open.
        throw std::runtime_error(fmt::format("{} cannot be played: {}", path.string(), sf_strerror(nullptr)));
    }
    if (info.channels > 2 || info.frames <= 0 || info.frames == SF_COUNT_MAX) {
        throw std::runtime_error(path.string() + " cannot be played: expected a complete mono or stereo sound");
    }
    channels = info.channels;
    sampleRate = info.samplerate;
    frames = static_cast<std::size_t>(info.frames);
}

std::optional<float> AudioFile::QuickLength(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::array<char, PageHeader + 1 + IdentificationSize> first{};
    if (!file.read(first.data(), first.size())) {
        return std::nullopt;
    }
    const char* identification = first.data() + PageHeader + 1;
    const char* serial = first.data() + 14;
    if (!IsPage(first.data(), serial, FirstPage) || first[PageHeader - 1] != 1 ||
        static_cast<unsigned char>(first[PageHeader]) != IdentificationSize ||
        std::memcmp(identification, "\1vorbis\0\0\0\0", 11) != 0) {
        return std::nullopt;
    }
    const auto channels = static_cast<unsigned char>(identification[11]);
    const auto sampleRate = static_cast<std::uint32_t>(LittleEndian(identification + 12, 4));

    // The last page ends the file; a file cut short ends on a page that is not the last, or on part of one.
    file.seekg(0, std::ios::end);
    const auto size = static_cast<std::size_t>(file.tellg());
    // Cannot wrap around, as the first page's 58 bytes have been read. Leaving them out keeps that
    // page from being searched again.
    const std::size_t tailSize = std::min(size - first.size(), LargestPage);
    std::vector<char> tail(tailSize);
    file.seekg(static_cast<std::streamoff>(size - tailSize));
    if (!file.read(tail.data(), static_cast<std::streamsize>(tailSize)) || channels < 1 || channels > 2 ||
        sampleRate == 0) {
        return std::nullopt;
    }
    // Starts one past the last offset where a header fits: with a tail of 100 bytes, `at` is 74
    // and the first offset tried is 73.
    for (std::size_t at = tailSize >= PageHeader ? tailSize - PageHeader + 1 : 0; at-- > 0;) {
        const char* page = tail.data() + at;
        if (!IsPage(page, serial, LastPage)) {
            continue;
        }
        const auto segments = static_cast<unsigned char>(page[PageHeader - 1]);
        std::size_t pageSize = PageHeader + segments;
        // The bound keeps a table that is cut short from being read past the tail; such a page
        // then fails the size test below.
        for (std::size_t i = 0; i < segments && at + PageHeader + i < tailSize; ++i) {
            pageSize += static_cast<unsigned char>(page[PageHeader + i]);
        }
        // A Vorbis page's position counts the frames up to its end: 441000 at 44100 Hz makes 10
        // seconds. All bits set turns into -1 and is refused.
        const auto frames = static_cast<std::int64_t>(LittleEndian(page + 6, 8));
        if (at + pageSize != tailSize || frames <= 0) {
            return std::nullopt;
        }
        return static_cast<float>(static_cast<std::size_t>(frames)) / static_cast<float>(sampleRate);
    }
    return std::nullopt;
}

void AudioFile::Seek(float seconds) {
    sf_seek(file.get(), static_cast<sf_count_t>(static_cast<double>(seconds) * sampleRate), SEEK_SET);
}

std::span<float> AudioFile::Read(std::span<float> samples) {
    // The count is in samples, not frames, and libsndfile wants a multiple of the channels.
    return samples.first(static_cast<std::size_t>(sf_read_float(file.get(), samples.data(), std::ssize(samples))));
}
