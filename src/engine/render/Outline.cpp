#include "engine/render/Outline.h"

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
