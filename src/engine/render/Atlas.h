#pragma once

#include "engine/render/Picture.h"

#include <unordered_map>

// Where one picture lies in video memory.
struct AtlasRegion {
    unsigned texture = 0;
    Rect uv;
    // Large enough to have a texture to itself, and without a transparent pixel.
    bool isBackdrop = false;
};

// The pictures now in video memory. Sprites and glyphs are packed into shared pages as they are first drawn, so a
// screen pays only for what it shows; a large picture gets a texture of its own, released once it is out of use.
class Atlas {
public:
    using Key = std::uint64_t;

    Atlas() = default;
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    const AtlasRegion* Find(Key key);
    const AtlasRegion& Add(Key key, const Picture& picture);

    // Whether it has outgrown its budget and ought to be cleared before anything more is added.
    bool IsOverfull() const;
    void Clear();
    void EndFrame();

    std::size_t Bytes() const;

private:
    struct Entry {
        AtlasRegion region;
        int area = 0;
        int lastUsed = 0;
        bool ownsTexture = false;
    };

    struct Page {
        std::optional<Vec2Int> Reserve(Vec2Int size);

        unsigned texture = 0;
        // How far down each column of cells is filled.
        std::vector<int> skyline;
    };

    std::pair<unsigned, Vec2Int> Reserve(Vec2Int size);

    std::unordered_map<Key, Entry> entries;
    std::vector<Page> pages;
    int frame = 0;
};
