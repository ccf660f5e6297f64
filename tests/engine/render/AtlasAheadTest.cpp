#include "engine/render/AtlasAhead.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"

#include <gtest/gtest.h>

#include <chrono>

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

TEST(AtlasAheadTest, ADamagedSpriteIsLeftToTheDrawer) {
    Sprite missing{.id = "missing", .bakedFile = "no-such-folder/missing.qoi"};
    AtlasAhead ahead;
    ahead.Want(missing);
    AwaitIdle(ahead);
    EXPECT_FALSE(ahead.Take(Key(missing)));
    EXPECT_EQ(ahead.Bytes(), 0U);
}

} // namespace
