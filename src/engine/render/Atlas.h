#pragma once

#include "engine/render/Outline.h"

#include <array>
#include <functional>
#include <unordered_map>

// Where one picture lies in video memory.
struct AtlasRegion {
    // Zero for the shared page.
    unsigned ownTexture = 0;
    // In pixels, so that it still holds when the page grows.
    Rect uv;
    // Large, and without a transparent pixel.
    bool isBackdrop = false;
    // Only for a picture that is large enough to gain by it.
    std::optional<Outline> outline;
    // In place of the outline, where that would leave much more.
    std::optional<Profile> profile;
};

// A picture made ready for the atlas: padded, halved for the smaller level, and outlined. It needs no GL, so any thread
// may make one.
struct AtlasPicture {
    explicit AtlasPicture(const Picture& picture);

    // The picture's own, without the padding.
    Vec2Int size;
    Picture padded;
    Picture halved;
    bool isBackdrop = false;
    std::optional<Outline> outline;
    std::optional<Profile> profile;
};

// The pictures now in video memory. Sprites and glyphs are packed into one growing page as they are first drawn, so a
// screen pays only for what it shows and takes few draw calls. (Choosing among eight textures in the shader makes
// software GL four times slower.) A very large picture gets a texture of its own, released once it is out of use.
class Atlas {
public:
    using Key = std::uint64_t;

    Atlas();
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    const AtlasRegion* Find(Key key);
    bool Contains(Key key) const { return entries.contains(key); }
    const AtlasRegion& Add(Key key, const AtlasPicture& picture);
    const AtlasRegion& Add(Key key, const Picture& picture) { return Add(key, AtlasPicture(picture)); }

    // Where the time spent in GL calls is added up; otherwise it is not.
    void CountDriverTimeIn(double* seconds) { driverSeconds = seconds; }
    // Called before the page is made again at another size, which changes where a point of it falls by a hair. What
    // waits to be drawn from the page at its old size is drawn then.
    void BeforeResizing(std::function<void()> call) { beforeResizing = std::move(call); }

    // Whether the page might not take another picture until it is cleared.
    bool IsFull() const;
    void Clear();
    // Counts the clearings, after which every picture has to be found again.
    int Clears() const { return clears; }
    // Changes whenever a region that was found may have gone: as the atlas is cleared, and every so many frames as the
    // pictures out of use are let go of. Until it changes, a region once found stays where it is and counts as in use.
    int Generation() const { return generation; }
    void EndFrame();

    unsigned TextureOf(unsigned ownTexture) const { return ownTexture != 0 ? ownTexture : page; }
    std::size_t Bytes() const;

private:
    struct Entry {
        AtlasRegion region;
        int area = 0;
        int lastUsed = 0;
    };

    // The entries last found, by a hash of their key: a frame looks up hundreds, most of them those of the last.
    struct Recent {
        Key key = 0;
        Entry* entry = nullptr;
    };

    Recent& RecentOf(Key key);
    Vec2Int Reserve(Vec2Int size);
    int FilledHeight() const;
    void FitPage();

    std::unordered_map<Key, Entry> entries;
    static constexpr int RecentBits = 11;
    std::array<Recent, std::size_t{1} << RecentBits> recent{};
    unsigned page = 0;
    Vec2Int pageSize;
    int heightLimit = 0;
    // How far down each column of cells is filled.
    std::vector<int> skyline;
    int frame = 0;
    int clears = 0;
    int generation;
    double* driverSeconds = nullptr;
    std::function<void()> beforeResizing;
};
