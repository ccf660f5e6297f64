#include "engine/render/AtlasAhead.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>

namespace {

Atlas::Key Key(const Sprite& sprite) {
    return reinterpret_cast<std::uintptr_t>(&sprite);
}

// Until it has painted all it was given, or for a few seconds.
void AwaitIdle(AtlasAhead& ahead) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!ahead.IsIdle() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST(AtlasAheadTest, ASpriteDecodedAheadIsTheOneDecodedOnTheSpotAndIsHandedOverOncePerScene) {
    const Engine engine;
    SpriteLibrary sprites;
    sprites.Add("baked-fixtures");
    const Sprite& flag = *sprites.Find("fixture/flag");
    const AtlasPicture expected(Picture::LoadQoi(flag.bakedFile));

    AtlasAhead ahead;
    EXPECT_FALSE(ahead.Take(Key(flag)));
    for (int scene = 0; scene < 2; ++scene) {
        ahead.Want(flag);
        AwaitIdle(ahead);
        const std::optional<AtlasPicture> decoded = ahead.Take(Key(flag));
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->size, expected.size);
        EXPECT_EQ(decoded->padded.pixels, expected.padded.pixels);
        EXPECT_EQ(decoded->halved.pixels, expected.halved.pixels);
        EXPECT_EQ(decoded->outline, expected.outline);
        EXPECT_EQ(ahead.Bytes(), 0U);

        // Once drawn it is in the atlas, which lets it go only with the scene.
        ahead.Want(flag);
        EXPECT_EQ(ahead.Bytes(), 0U);
        EXPECT_FALSE(ahead.Take(Key(flag)));
        ahead.Forget();
    }

    ahead.Want(flag);
    AwaitIdle(ahead);
    ahead.Forget();
    EXPECT_EQ(ahead.Bytes(), 0U);
    EXPECT_FALSE(ahead.Take(Key(flag)));
}

// Paints pictures of a size of their own, and notes the order in which it does.
class Painter {
public:
    std::function<Picture()> Paint(int side) {
        return [this, side] {
            const std::scoped_lock lock(mutex);
            painted.push_back(side);
            return Picture::Blank({side, side}, {255, 255, 255, 255});
        };
    }

    std::vector<int> Painted() {
        const std::scoped_lock lock(mutex);
        return painted;
    }

private:
    std::mutex mutex;
    std::vector<int> painted;
};

TEST(AtlasAheadTest, WhatIsDueIsPaintedFirstLargestFirstAndAwaitedByTheDrawer) {
    AtlasAhead ahead;
    Painter painter;
    std::promise<void> release;
    std::promise<void> started;
    // Holds the thread up while the queue fills.
    ahead.Want(1, 1, [&, gate = release.get_future().share()] {
        started.set_value();
        gate.wait();
        return Picture::Blank({1, 1});
    });
    started.get_future().wait();
    // Many at once go in as they would one by one, each once.
    std::vector<AtlasAhead::Wanted> many{
        {20, 400, painter.Paint(20)}, {10, 100, painter.Paint(10)}, {10, 100, painter.Paint(10)}};
    ahead.Want(many);
    ahead.Want(30, 900, painter.Paint(30), true);
    std::vector<AtlasAhead::Wanted> more{{40, 1600, painter.Paint(40)}, {20, 400, painter.Paint(20)}};
    ahead.Want(more);
    // Wanted again once it is known to be shown next.
    ahead.Want(40, 1600, painter.Paint(40), true);
    release.set_value();

    const std::optional<AtlasPicture> due = ahead.Take(30);
    ASSERT_TRUE(due);
    EXPECT_EQ(due->size, Vec2Int(30));
    AwaitIdle(ahead);
    EXPECT_EQ(painter.Painted(), (std::vector<int>{40, 30, 10, 20}));
    EXPECT_EQ(ahead.Take(10)->size, Vec2Int(10));
}

TEST(AtlasAheadTest, OnceItKeepsItsMostOnlySmallPicturesAreStillPaintedAndThoseOnlyForAWhile) {
    AtlasAhead ahead;
    Painter painter;
    const auto bytesOf = [](int side) {
        const AtlasPicture picture(Picture::Blank({side, side}));
        return (picture.padded.pixels.size() + picture.halved.pixels.size()) * sizeof(Color32);
    };
    // Until what it keeps has grown past this, or for a few seconds.
    const auto awaitBytes = [&](std::size_t least) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (ahead.Bytes() < least && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    };

    // Sprites that are not drawn yet fill what it keeps.
    constexpr int Large = 1000;
    for (std::size_t i = 0; i * bytesOf(Large) < AtlasAhead::MostBytes; ++i) {
        ahead.Want(1000 + i, Large * Large, painter.Paint(Large));
    }
    AwaitIdle(ahead);
    ASSERT_GE(ahead.Bytes(), AtlasAhead::MostBytes);
    ASSERT_LT(ahead.Bytes(), AtlasAhead::MostBytes + AtlasAhead::SmallBytes / 2);

    ahead.Want(1, 64 * 64, painter.Paint(64));
    AwaitIdle(ahead);
    EXPECT_TRUE(ahead.Take(1));
    ahead.Want(2, 300 * 300, painter.Paint(300));
    // Long enough for it to have been painted, had it been allowed.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(ahead.Take(2));

    // Small ones stop too, a little further on.
    constexpr int Small = 120;
    const std::size_t smalls = AtlasAhead::SmallBytes / bytesOf(Small) + 10;
    for (std::size_t i = 0; i < smalls; ++i) {
        ahead.Want(10 + i, Small * Small, painter.Paint(Small));
    }
    awaitBytes(AtlasAhead::MostBytes + AtlasAhead::SmallBytes);
    EXPECT_GE(ahead.Bytes(), AtlasAhead::MostBytes + AtlasAhead::SmallBytes);
    EXPECT_LT(ahead.Bytes(), AtlasAhead::MostBytes + AtlasAhead::SmallBytes + bytesOf(Small));

    // Drawing one makes room for those that wait.
    ASSERT_TRUE(ahead.Take(1000));
    AwaitIdle(ahead);
    EXPECT_TRUE(ahead.Take(10 + smalls - 1));
}

TEST(AtlasAheadTest, ANewSceneKeepsWhatItAlsoNamesAndMayHaveWhatWasDrawnBefore) {
    AtlasAhead ahead;
    Painter painter;
    ahead.Want(1, 1, painter.Paint(1));
    ahead.Want(2, 4, painter.Paint(2));
    AwaitIdle(ahead);
    ASSERT_TRUE(ahead.Take(1));

    const std::array<Atlas::Key, 2> kept{1, 2};
    ahead.Forget(kept);
    EXPECT_GT(ahead.Bytes(), 0U);
    ahead.Want(1, 1, painter.Paint(1));
    ahead.Want(2, 4, painter.Paint(2));
    ahead.Want(3, 9, painter.Paint(3));
    AwaitIdle(ahead);
    EXPECT_TRUE(ahead.Take(1));
    EXPECT_TRUE(ahead.Take(2));
    // The one kept was not painted again.
    EXPECT_EQ(painter.Painted(), (std::vector<int>{1, 2, 1, 3}));

    ahead.Forget(std::array<Atlas::Key, 1>{2});
    EXPECT_EQ(ahead.Bytes(), 0U);
    EXPECT_FALSE(ahead.Take(3));
}

TEST(AtlasAheadTest, ADamagedSpriteIsLeftToTheDrawer) {
    Sprite missing{.id = "missing", .bakedFile = "no-such-folder/missing.qoi"};
    AtlasAhead ahead;
    ahead.Want(missing);
    AwaitIdle(ahead);
    EXPECT_FALSE(ahead.Take(Key(missing)));
    EXPECT_EQ(ahead.Bytes(), 0U);
}

} // namespace
