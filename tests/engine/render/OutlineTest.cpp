#include "engine/render/Outline.h"

#include <gtest/gtest.h>

namespace {

bool Holds(const Outline& outline, Vec2 point) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 side = outline[(i + 1) % outline.size()] - outline[i];
        const Vec2 toPoint = point - outline[i];
        if (side.x * toPoint.y - side.y * toPoint.x > 1e-5F) {
            return false;
        }
    }
    return true;
}

TEST(OutlineTest, KeepsWhatShowsAndCutsTheEmptyCorners) {
    Picture picture = Picture::Blank({200, 100});
    EXPECT_FALSE(TraceOutline(picture, 2));

    // A triangle that leans on the left edge, with its right angle at the top.
    for (const Vec2Int& pixel : {Vec2Int(0, 10), Vec2Int(0, 99), Vec2Int(150, 10)}) {
        picture.pixels[pixel.y * 200 + pixel.x].a = 1;
    }
    const Outline outline = TraceOutline(picture, 2).value();
    for (const Vec2& kept : {Vec2(0, 0), Vec2(0, 0.91F), Vec2(0.76F, 0.91F), Vec2(0.76F, 0.88F)}) {
        EXPECT_TRUE(Holds(outline, kept)) << kept.x << ", " << kept.y;
    }
    for (const Vec2& cut : {Vec2(0.3F, 0.95F), Vec2(0.8F, 0.9F), Vec2(0.5F, 0.2F)}) {
        EXPECT_FALSE(Holds(outline, cut)) << cut.x << ", " << cut.y;
    }
}

} // namespace
