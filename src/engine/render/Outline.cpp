#include "engine/render/Outline.h"

#include <span>

std::optional<Outline> TraceOutline(const Picture& picture, int margin) {
    // How far the picture reaches along x, y and the two diagonals.
    Vec4 low(2);
    Vec4 high(-2);
    const auto reach = [&](int x, int y) {
        const Vec2 at = glm::clamp(Vec2(x, picture.size.y - y) / Vec2(picture.size), 0.0F, 1.0F);
        const Vec4 along(at.x, at.y, at.x + at.y, at.x - at.y);
        low = glm::min(low, along);
        high = glm::max(high, along);
    };
    const auto shows = [](Color32 pixel) { return pixel.a > 0; };
    for (int y = 0; y < picture.size.y; ++y) {
        const auto row =
            std::span(picture.pixels).subspan(static_cast<std::size_t>(y) * picture.size.x, picture.size.x);
        const auto left = static_cast<int>(std::ranges::find_if(row, shows) - row.begin());
        if (left < picture.size.x) {
            const auto right = static_cast<int>(row.rend() - std::find_if(row.rbegin(), row.rend(), shows));
            for (const int edge : {y - margin, y + 1 + margin}) {
                reach(left - margin, edge);
                reach(right + margin, edge);
            }
        }
    }
    if (low.x > high.x) {
        return std::nullopt;
    }
    return Outline{{{low.z - low.y, low.y},
                    {low.x, low.z - low.x},
                    {low.x, low.x - low.w},
                    {low.w + high.y, high.y},
                    {high.z - high.y, high.y},
                    {high.x, high.z - high.x},
                    {high.x, high.x - high.w},
                    {high.w + low.y, low.y}}};
}

namespace {

// The strip must cover at most this share of what the octagon does, or the extra vertices are not worth it.
constexpr float LeastGain = 0.95F;

float Area(std::span<const Vec2> polygon) {
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2& a = polygon[i];
        const Vec2& b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

} // namespace

std::optional<Profile> TraceProfile(const Picture& picture, int margin, const Outline& rival) {
    const Vec2Int size = picture.size;
    // The highest and lowest row that shows in each column, counted from the top; empty columns have top > bottom.
    std::vector<int> top(size.x, size.y);
    std::vector<int> bottom(size.x, -1);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (picture.pixels[static_cast<std::size_t>(y) * size.x + x].a > 0) {
                top[x] = std::min(top[x], y);
                bottom[x] = std::max(bottom[x], y);
            }
        }
    }
    // Each point bounds the columns of the stretches on both its sides, so the straight edge between two points
    // bounds every column of the stretch that they close.
    Profile profile;
    float area = 0;
    for (int knot = 0; knot <= ProfileStretches; ++knot) {
        const int first = std::max((knot - 1) * size.x / ProfileStretches - margin, 0);
        const int last = std::min((knot + 1) * size.x / ProfileStretches + margin, size.x);
        int highest = size.y;
        int lowest = -1;
        for (int x = first; x < last; ++x) {
            highest = std::min(highest, top[x] - margin);
            lowest = std::max(lowest, bottom[x] + 1 + margin);
        }
        if (lowest < highest) {
            highest = lowest = size.y / 2;
        }
        const float across = static_cast<float>(knot) / ProfileStretches;
        const auto up = [&](int row) { return std::clamp(1 - static_cast<float>(row) / size.y, 0.0F, 1.0F); };
        profile.at(2 * knot) = {across, up(lowest)};
        profile.at(2 * knot + 1) = {across, up(highest)};
        if (knot > 0) {
            const auto span = std::span(profile).subspan(2 * (knot - 1), 4);
            area += ((span[3].y - span[2].y) + (span[1].y - span[0].y)) / 2 / ProfileStretches;
        }
    }
    if (area >= LeastGain * Area(rival)) {
        return std::nullopt;
    }
    return profile;
}
