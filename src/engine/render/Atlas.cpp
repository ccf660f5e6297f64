/*
 * Uploads padded pictures with a half-size level and remembers by key where each lies. Find
 * answers for a picture that is already there; otherwise Add takes a place from Reserve, which
 * raises the skyline and has FitPage make the page taller when needed. EndFrame advances the frame
 * count that Find stamps on entries, and every 300 frames it lets go of what has gone unused.
 * Since recent holds pointers into entries, whatever erases entries also empties it and moves the
 * generation on.
 */
#include "engine/render/Atlas.h"

#include "engine/render/DriverTime.h"

#include <GLES3/gl3.h>

#include <bit>
#include <utility>

namespace {

// Software GL compiles its shaders anew for a texture with a side that is a power of two, so none has one.
constexpr int PageWidth = 4096;
constexpr int PageHeightLimit = 8192;
// A multiple of 500 is never a power of two, so no page height is one; the limit of 8192 becomes
// 8000.
constexpr int PageGrowth = 500;
constexpr int Levels = 2;
constexpr int Cell = 4;
// One pixel of the half-size level.
constexpr int Margin = 2;
constexpr int LargestSharedArea = 1'200'000;
constexpr int SmallestBackdropArea = 400'000;
constexpr int SmallestOutlinedArea = 8000;
constexpr int SmallestProfiledArea = 400'000;
constexpr int FramesKept = 300;
// Tells the generations of every atlas apart, so that a region held from one is never taken for one of another.
int lastGeneration = 0;

unsigned CreateTexture(Vec2Int size) {
    unsigned texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, Levels, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void Write(int level, Vec2Int at, const Picture& picture) {
    glTexSubImage2D(GL_TEXTURE_2D, level, at.x, at.y, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.pixels.data());
}

void Copy(unsigned from, unsigned to, Vec2Int size) {
    unsigned framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindTexture(GL_TEXTURE_2D, to);
    for (int level = 0; level < Levels; ++level) {
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from, level);
        glCopyTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, 0, 0, size.x >> level, size.y >> level);
    }
    glDeleteFramebuffers(1, &framebuffer);
}

int PaddedSide(int side) {
    // A side of 10 gives 17 / 4 * 4 = 16, a power of two, and so becomes 20; a side of 20 gives 24
    // and stays.
    const int padded = (side + 2 * Margin + Cell - 1) / Cell * Cell;
    return std::has_single_bit(static_cast<unsigned>(padded)) ? padded + Cell : padded;
}

} // namespace

Atlas::Atlas() : generation(++lastGeneration) {
    int largestSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestSide);
    pageSize.x = std::min(PageWidth, largestSide) - Cell;
    heightLimit = std::min(PageHeightLimit, largestSide) / PageGrowth * PageGrowth;
    skyline.resize(pageSize.x / Cell);
}

Atlas::~Atlas() {
    Clear();
    glDeleteTextures(1, &page);
}

const AtlasRegion* Atlas::Find(Key key) {
    Recent& known = RecentOf(key);
    // An unused slot holds key 0, hence the test for null. The kept pointer survives a rehash of
    // the map, which moves no elements.
    if (known.key != key || known.entry == nullptr) {
        const auto found = entries.find(key);
        if (found == entries.end()) {
            return nullptr;
        }
        known = {key, &found->second};
    }
    known.entry->lastUsed = frame;
    return &known.entry->region;
}

AtlasPicture::AtlasPicture(const Picture& picture)
    : size(picture.size),
      padded(picture.Extruded(Margin, {PaddedSide(size.x), PaddedSide(size.y)})),
      halved(padded.Halved()) {
    const int area = padded.size.x * padded.size.y;
    isBackdrop = area > SmallestBackdropArea && picture.IsOpaque();
    if (area > SmallestOutlinedArea && !isBackdrop) {
        outline = TraceOutline(picture, Margin + 1);
    }
    if (outline && area > SmallestProfiledArea) {
        profile = TraceProfile(picture, Margin + 1, *outline);
    }
}

const AtlasRegion& Atlas::Add(Key key, const AtlasPicture& picture) {
    const Vec2Int size = picture.padded.size;
    const int area = size.x * size.y;
    // On the page a picture may take at most a quarter of the height limit, which is the room that
    // IsFull keeps: with a limit of 8000 it is false up to 6000, and 2000 still fit. The two
    // quarters have to change together.
    const bool alone =
        picture.isBackdrop || area > LargestSharedArea || size.x > pageSize.x || size.y > heightLimit / 4;
    // Comes before TextureOf, as Reserve may replace the page with a taller one.
    const Vec2Int at = alone ? Vec2Int(0) : Reserve(size);
    unsigned ownTexture = 0;
    {
        const DriverTime time(driverSeconds);
        ownTexture = alone ? CreateTexture(size) : 0;
        glBindTexture(GL_TEXTURE_2D, TextureOf(ownTexture));
        Write(0, at, picture.padded);
        // Places and padded sides are multiples of Cell, so halving them is exact.
        Write(1, at / 2, picture.halved);
    }

    // Starts at the lower edge with a negative height, which flips the picture: 10 by 20 pixels
    // placed at 0, 0 give the corner 2, 22 and the size 10, -20.
    const Rect uv{at + Margin + Vec2Int(0, picture.size.y), {picture.size.x, -picture.size.y}};
    Entry& entry = entries[key] = {{ownTexture, uv, picture.isBackdrop, picture.outline, picture.profile}, area, frame};
    RecentOf(key) = {key, &entry};
    return entry.region;
}

Atlas::Recent& Atlas::RecentOf(Key key) {
    constexpr std::uint64_t Golden = 0x9E37'79B9'7F4A'7C15;
    return recent[(key * Golden) >> (64 - RecentBits)];
}

Vec2Int Atlas::Reserve(Vec2Int size) {
    const int columns = size.x / Cell;
    Vec2Int best(0, heightLimit);
    for (int x = 0; x + columns <= std::ssize(skyline); ++x) {
        // A place is tried only at the left edge and where the skyline drops. With heights 8 8 4 4
        // 4 and a picture two columns wide, x = 0 gives 8 and x = 2 gives 4, which wins. Gaps left
        // above a picture placed this way are lost until Clear.
        if (x == 0 || skyline[x] < skyline[x - 1]) {
            const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + columns);
            best = y < best.y ? Vec2Int(x, y) : best;
        }
    }
    std::fill_n(skyline.begin() + best.x, columns, best.y + size.y);
    if (best.y + size.y > pageSize.y) {
        FitPage();
    }
    return {best.x * Cell, best.y};
}

int Atlas::FilledHeight() const {
    return std::ranges::max(skyline);
}

void Atlas::FitPage() {
    const int height = std::max((FilledHeight() + PageGrowth - 1) / PageGrowth, 1) * PageGrowth;
    if (height == pageSize.y) {
        return;
    }
    // Has to run while the old page still exists at its old size.
    if (beforeResizing) {
        beforeResizing();
    }
    const DriverTime time(driverSeconds);
    const unsigned old = std::exchange(page, CreateTexture({pageSize.x, height}));
    if (old != 0) {
        Copy(old, page, {pageSize.x, std::min(height, pageSize.y)});
        glDeleteTextures(1, &old);
    }
    pageSize.y = height;
}

bool Atlas::IsFull() const {
    return FilledHeight() > heightLimit - heightLimit / 4;
}

// The page keeps its size for now: it is about to be filled again.
void Atlas::Clear() {
    for (const auto& [key, entry] : entries) {
        if (entry.region.ownTexture != 0) {
            glDeleteTextures(1, &entry.region.ownTexture);
        }
    }
    entries.clear();
    recent.fill({});
    std::ranges::fill(skyline, 0);
    ++clears;
    generation = ++lastGeneration;
}

void Atlas::EndFrame() {
    if (++frame % FramesKept != 0) {
        return;
    }
    int leftoverArea = 0;
    int liveArea = 0;
    recent.fill({});
    generation = ++lastGeneration;
    std::erase_if(entries, [&](const auto& pair) {
        const Entry& entry = pair.second;
        // Exactly 300 is not stale: a region found right after one change of generation and held
        // until the next was stamped 300 frames ago and must stay.
        const bool stale = frame - entry.lastUsed > FramesKept;
        if (entry.region.ownTexture == 0) {
            (stale ? leftoverArea : liveArea) += entry.area;
            return false;
        }
        if (stale) {
            glDeleteTextures(1, &entry.region.ownTexture);
        }
        return stale;
    });
    // The page is not freed piecemeal. Once it holds mostly leftovers, what is still shown is packed afresh.
    if (leftoverArea > std::max(liveArea, pageSize.x * PageGrowth)) {
        Clear();
    } else {
        // After a Clear the skyline may fill less than before, and this is where the page shrinks
        // to match.
        FitPage();
    }
}

std::size_t Atlas::Bytes() const {
    std::size_t area = static_cast<std::size_t>(pageSize.x) * pageSize.y;
    for (const auto& [key, entry] : entries) {
        area += entry.region.ownTexture != 0 ? entry.area : 0;
    }
    // The half-size level adds a quarter.
    return (area + area / 4) * sizeof(Color32);
}
