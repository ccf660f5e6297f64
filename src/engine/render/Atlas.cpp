#include "engine/render/Atlas.h"

#include <GLES3/gl3.h>

#include <bit>

namespace {

// Software GL compiles a shader anew for each mix of textures whose sides are and are not powers of two. None is.
constexpr int PageSide = 2044;
constexpr int PageArea = PageSide * PageSide;
constexpr int Cell = 4;
// One pixel of the half-size level.
constexpr int Margin = 2;
constexpr int LargestSharedArea = 400'000;
constexpr std::size_t PageBudget = 6;
constexpr int FramesKept = 300;

unsigned CreateTexture(Vec2Int size) {
    unsigned texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 2, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void Write(int level, Vec2Int at, const Picture& picture) {
    glTexSubImage2D(GL_TEXTURE_2D, level, at.x, at.y, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.pixels.data());
}

int PaddedSide(int side) {
    const int padded = (side + 2 * Margin + Cell - 1) / Cell * Cell;
    return std::has_single_bit(static_cast<unsigned>(padded)) ? padded + Cell : padded;
}

} // namespace

Atlas::~Atlas() {
    Clear();
}

const AtlasRegion* Atlas::Find(Key key) {
    const auto found = entries.find(key);
    if (found == entries.end()) {
        return nullptr;
    }
    found->second.lastUsed = frame;
    return &found->second.region;
}

const AtlasRegion& Atlas::Add(Key key, const Picture& picture) {
    const Vec2Int size(PaddedSide(picture.size.x), PaddedSide(picture.size.y));
    const bool alone = size.x * size.y > LargestSharedArea || std::max(size.x, size.y) > PageSide;
    const auto [texture, at] = alone ? std::pair(CreateTexture(size), Vec2Int(0)) : Reserve(size);

    const Picture padded = picture.Extruded(Margin, size);
    glBindTexture(GL_TEXTURE_2D, texture);
    Write(0, at, padded);
    Write(1, at / 2, padded.Halved());

    const Vec2 textureSize = alone ? size : Vec2Int(PageSide);
    const Rect uv{Vec2(at + Margin + Vec2Int(0, picture.size.y)) / textureSize,
                  Vec2(picture.size.x, -picture.size.y) / textureSize};
    return (entries[key] = {{texture, uv, alone && picture.IsOpaque()}, size.x * size.y, frame, alone}).region;
}

std::pair<unsigned, Vec2Int> Atlas::Reserve(Vec2Int size) {
    for (std::size_t i = 0;; ++i) {
        if (i == pages.size()) {
            pages.push_back({CreateTexture(Vec2Int(PageSide)), std::vector(PageSide / Cell, 0)});
        }
        if (const auto at = pages[i].Reserve(size)) {
            return {pages[i].texture, *at};
        }
    }
}

std::optional<Vec2Int> Atlas::Page::Reserve(Vec2Int size) {
    const int columns = size.x / Cell;
    Vec2Int best(0, PageSide);
    for (int x = 0; x + columns <= std::ssize(skyline); ++x) {
        if (x == 0 || skyline[x] < skyline[x - 1]) {
            const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + columns);
            best = y < best.y ? Vec2Int(x, y) : best;
        }
    }
    if (best.y + size.y > PageSide) {
        return std::nullopt;
    }
    std::fill_n(skyline.begin() + best.x, columns, best.y + size.y);
    return Vec2Int(best.x * Cell, best.y);
}

bool Atlas::IsOverfull() const {
    return pages.size() > PageBudget;
}

void Atlas::Clear() {
    for (const auto& [key, entry] : entries) {
        if (entry.ownsTexture) {
            glDeleteTextures(1, &entry.region.texture);
        }
    }
    for (const Page& page : pages) {
        glDeleteTextures(1, &page.texture);
    }
    entries.clear();
    pages.clear();
}

void Atlas::EndFrame() {
    if (++frame % FramesKept != 0) {
        return;
    }
    double pagesInUse = 0;
    std::erase_if(entries, [&](const auto& pair) {
        const Entry& entry = pair.second;
        const bool stale = frame - entry.lastUsed > FramesKept;
        if (stale && entry.ownsTexture) {
            glDeleteTextures(1, &entry.region.texture);
            return true;
        }
        pagesInUse += stale || entry.ownsTexture ? 0 : static_cast<double>(entry.area) / PageArea;
        return false;
    });
    // Pages are not freed piecemeal. Once they hold mostly leftovers, what is still shown is packed afresh.
    if (static_cast<double>(pages.size()) > 1.5 + 2 * pagesInUse) {
        Clear();
    }
}

std::size_t Atlas::Bytes() const {
    std::size_t area = pages.size() * PageArea;
    for (const auto& [key, entry] : entries) {
        area += entry.ownsTexture ? entry.area : 0;
    }
    return (area + area / 4) * sizeof(Color32);
}
