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

// Whether a point lies in the strip: between the bottom and top edges at its place across.
bool Holds(const Profile& profile, Vec2 point) {
    for (std::size_t i = 0; i + 2 < profile.size(); i += 2) {
        const float from = profile[i].x;
        const float to = profile[i + 2].x;
        if (point.x >= from && point.x <= to) {
            const float t = (point.x - from) / (to - from);
            const float bottom = glm::mix(profile[i].y, profile[i + 2].y, t);
            const float top = glm::mix(profile[i + 1].y, profile[i + 3].y, t);
            return point.y >= bottom - 1e-5F && point.y <= top + 1e-5F;
        }
    }
    return false;
}

TEST(OutlineTest, AProfileHoldsEveryPixelOfAHillsideAndOnlyBeatsTheOctagonWhenItCutsMore) {
    // A wavy hill over a solid base, with a gap in it and a lone pixel high up to the right.
    constexpr Vec2Int Size(400, 100);
    Picture picture = Picture::Blank(Size);
    const auto crest = [](int x) { return 40 + static_cast<int>(30 * std::sin(x / 25.0)); };
    for (int x = 0; x < Size.x; ++x) {
        for (int y = crest(x); y < Size.y && (x < 200 || x > 210); ++y) {
            picture.pixels[y * Size.x + x].a = 255;
        }
    }
    picture.pixels[3 * Size.x + 390].a = 1;
    const Outline outline = TraceOutline(picture, 3).value();
    const std::optional<Profile> profile = TraceProfile(picture, 3, outline);
    ASSERT_TRUE(profile);
    for (int y = 0; y < Size.y; ++y) {
        for (int x = 0; x < Size.x; ++x) {
            const Vec2 at((x + 0.5F) / Size.x, 1 - (y + 0.5F) / Size.y);
            if (picture.pixels[y * Size.x + x].a > 0) {
                ASSERT_TRUE(Holds(*profile, at)) << x << ", " << y;
            }
        }
    }
    EXPECT_FALSE(Holds(*profile, {0.5F, 0.95F}));
    EXPECT_FALSE(Holds(*profile, {0.1F, 0.99F}));

    // A plain rectangle gains nothing from it.
    const Picture block = Picture::Blank({400, 100}, {255, 255, 255, 255});
    EXPECT_FALSE(TraceProfile(block, 3, TraceOutline(block, 3).value()));
}

} // namespace
