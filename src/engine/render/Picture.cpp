/*
 * Loads, saves and reshapes pictures held as rows of RGBA pixels, top row first and with no gaps.
 * SDL_image handles ordinary files, drawings and PNG output, and FromSurface brings its surfaces
 * to the one pixel layout. LoadQoi and SaveQoi are a matched pair that share the tags and
 * RecentPlace, so a change to one must be made in the other. Failures to read or write throw.
 */
#include "engine/render/Picture.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <array>
#include <bit>
#include <cstring>
#include <fstream>
#include <memory>
#include <utility>

namespace {

constexpr int RunTag = 0xC0;
constexpr int LiteralTag = 0xFF;
// A run of n is stored as RunTag + n - 1, so 62 gives 0xFD. A run of 64 would give 0xFF and be
// taken for a literal.
constexpr int LongestRun = 62;

// The QOI format fixes this formula. Opaque black, for example, goes to 2805 % 64 = 53.
int RecentPlace(Color32 pixel) {
    return (pixel.r * 3 + pixel.g * 5 + pixel.b * 7 + pixel.a * 11) % 64;
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes ownership of the surface. Null stands for a load that failed, and is reported with SDL's
// own message.
Picture FromSurface(SDL_Surface* loaded, const std::string& what) {
    Surface surface(loaded, SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        throw std::runtime_error(fmt::format("Cannot read {}: {}", what, SDL_GetError()));
    }
    // Read as one block, which needs a pitch of exactly four bytes times the width.
    const auto* first = static_cast<const Color32*>(surface->pixels);
    return {{surface->w, surface->h}, {first, first + std::ptrdiff_t{surface->w} * surface->h}};
}

} // namespace

Picture Picture::Blank(Vec2Int size, Color32 color) {
    return {size, std::vector(static_cast<std::size_t>(size.x) * size.y, color)};
}

Picture Picture::Load(const std::filesystem::path& file) {
    return FromSurface(IMG_Load(file.c_str()), file);
}

Picture Picture::LoadQoi(const std::filesystem::path& file) {
    constexpr std::size_t HeaderSize = 14;
    constexpr std::size_t TrailerSize = 8;

    std::vector<std::uint8_t> bytes(std::filesystem::file_size(file));
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
    const auto damaged = [&] {
        return std::runtime_error(fmt::format("Cannot read {}: it is damaged", file.string()));
    };
    if (bytes.size() < HeaderSize + TrailerSize || std::memcmp(bytes.data(), "qoif", 4) != 0) {
        throw damaged();
    }
    const Vec2Int size(bytes[6] << 8 | bytes[7], bytes[10] << 8 | bytes[11]);
    const std::size_t count = static_cast<std::size_t>(size.x) * size.y;
    // One byte stands for at most 62 pixels, so a larger count cannot be genuine. Checking here
    // keeps a damaged header from causing a huge allocation.
    if (count == 0 || count > bytes.size() * LongestRun) {
        throw damaged();
    }

    // With room to spare at the end, a run can be written at full length whatever its own, which is faster.
    Picture picture{size, std::vector<Color32>(count + LongestRun + 2)};
    std::array<Color32, 64> recent;
    recent.fill({0, 0, 0, 0});
    Color32 pixel;
    std::size_t done = 0;
    // A tag is read only ahead of the eight trailing bytes, so the four bytes of a literal are
    // still inside the buffer.
    for (std::size_t at = HeaderSize; done < count && at < bytes.size() - TrailerSize;) {
        const int tag = bytes[at++];
        if (tag == LiteralTag) {
            pixel = {bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]};
            at += 4;
            picture.pixels[done++] = recent[RecentPlace(pixel)] = pixel;
        } else if (tag >= RunTag) {
            // Always writes 64 pixels, and the next chunk overwrites the surplus. As `done` is
            // below `count`, the write stays within the 64 spare places.
            std::fill_n(&picture.pixels[done], LongestRun + 2, pixel);
            done += tag - RunTag + 1;
        } else {
            picture.pixels[done++] = pixel = recent[tag % recent.size()];
        }
    }
    // Catches both data that ends early and a last run that goes past the end.
    if (done != count) {
        throw damaged();
    }
    picture.pixels.resize(count);
    return picture;
}

Picture Picture::FromSvg(std::string_view svg, Vec2Int size) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, size.x, size.y);
    SDL_RWclose(source);
    Picture picture = FromSurface(surface, "the drawing");
    for (Color32& pixel : picture.pixels) {
        // Multiplies the colour by alpha, rounding to the nearest: 200 at alpha 128 becomes 100.
        // Load and LoadQoi leave the channels as stored.
        const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
        pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
    }
    return picture;
}

void Picture::SavePng(const std::filesystem::path& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (surface) {
        std::memcpy(surface->pixels, pixels.data(), pixels.size() * sizeof(Color32));
    }
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

// SDL reads this format but does not write it. Flat art needs only its runs, recent colours and literals.
void Picture::SaveQoi(const std::filesystem::path& file) const {
    std::string bytes = "qoif";
    const auto put = [&](auto... values) { (bytes.push_back(static_cast<char>(values)), ...); };
    // Each value is cut to its low byte, so a width of 300 is stored as 0, 0, 1, 44. The upper two
    // bytes are fixed at zero, which limits each side to 65535.
    put(0, 0, size.x >> 8, size.x, 0, 0, size.y >> 8, size.y, 4, 0);

    std::array<Color32, 64> recent;
    recent.fill({0, 0, 0, 0});
    for (std::size_t i = 0; i < pixels.size();) {
        const Color32 pixel = pixels[i++];
        const int hash = RecentPlace(pixel);
        // Compares with the old entry and stores the new one in a single step, so the slot holds
        // this pixel in either case, as it will in LoadQoi.
        if (std::exchange(recent[hash], pixel) == pixel) {
            put(hash);
        } else {
            put(LiteralTag, pixel.r, pixel.g, pixel.b, pixel.a);
        }
        for (int run = 1; i < pixels.size() && pixels[i] == pixel; ++run) {
            ++i;
            // Writes the run out when it is full, the picture ends or the colour changes.
            // Resetting `run` to 0 lets the loop's increment start the next at 1: 100 repeats
            // become runs of 62 and 38.
            if (run == LongestRun || i == pixels.size() || pixels[i] != pixel) {
                put(RunTag + std::exchange(run, 0) - 1);
            }
        }
    }
    put(0, 0, 0, 0, 0, 0, 0, 1);

    // Flushed before the test, since an error on closing the temporary stream would go unnoticed.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error(fmt::format("Cannot write {}", file.string()));
    }
}

bool Picture::IsOpaque() const {
    return std::ranges::all_of(pixels, [](Color32 pixel) { return pixel.a == 255; });
}

// Repeats the edge pixels outwards. The picture lies `margin` in from the left and top, and the
// right and bottom take the rest: 10 pixels in 16 with a margin of 2 leave 4 on the right. The new
// size must hold the picture and that margin.
Picture Picture::Extruded(int margin, Vec2Int newSize) const {
    Picture result{newSize, {}};
    result.pixels.reserve(static_cast<std::size_t>(newSize.x) * newSize.y);
    for (int y = 0; y < newSize.y; ++y) {
        const auto row = pixels.begin() + std::ptrdiff_t{std::clamp(y - margin, 0, size.y - 1)} * size.x;
        result.pixels.insert(result.pixels.end(), margin, row[0]);
        result.pixels.insert(result.pixels.end(), row, row + size.x);
        result.pixels.insert(result.pixels.end(), newSize.x - size.x - margin, row[size.x - 1]);
    }
    return result;
}

Picture Picture::Halved() const {
    // An odd last row or column is dropped, so a width of 5 becomes 2.
    Picture result = Blank(size / 2);
    auto target = result.pixels.begin();
    for (std::ptrdiff_t y = 0; y < result.size.y; ++y) {
        auto upper = pixels.begin() + y * 2 * size.x;
        auto lower = upper + size.x;
        for (int x = 0; x < result.size.x; ++x, upper += 2, lower += 2) {
            // Two channels at a time, each with a spare byte above it for the sum.
            const auto mean = [&](int shift) {
                constexpr std::uint32_t EveryOther = 0x00FF00FF;
                const auto pair = [&](Color32 pixel) {
                    return std::bit_cast<std::uint32_t>(pixel) >> shift & EveryOther;
                };
                // The added 2 in each half rounds the mean: 10, 10, 10 and 12 give 44 >> 2 = 11.
                // The mask removes bits that the shift brings down from the upper channel.
                return ((pair(upper[0]) + pair(upper[1]) + pair(lower[0]) + pair(lower[1]) + 0x00020002) >> 2 &
                        EveryOther)
                       << shift;
            };
            *target++ = std::bit_cast<Color32>(mean(0) | mean(8));
        }
    }
    return result;
}

void Picture::Crop(Vec2Int newSize) {
    // Closes up the rows in place, keeping the top left part, so the new size must not exceed the
    // old. Going downwards, no row is overwritten before it has moved; memmove is needed because a
    // row can overlap its own target, as when 10 columns become 9.
    for (std::ptrdiff_t y = 1; y < newSize.y; ++y) {
        std::memmove(&pixels[y * newSize.x], &pixels[y * size.x], newSize.x * sizeof(Color32));
    }
    // Changed only after the loop, which still needs the old width to find the rows.
    size = newSize;
    pixels.resize(static_cast<std::size_t>(size.x) * size.y);
}
