/*
 * Checks that a sprite decoded ahead matches one decoded directly, and that its picture is handed
 * out once until the decoder forgets the scene. Each round runs Want, a bounded wait, Take and
 * Forget on one decoder, with a nonzero Bytes as the sign that a picture is held.
 */
#include "engine/render/SpriteDecoder.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

// Until the decoder keeps something, or for a few seconds.
void AwaitKept(SpriteDecoder& decoder) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Passing the deadline is not a failure in itself: a decoder that keeps nothing shows up at
    // the caller's next check instead of as a hang.
    while (decoder.Bytes() == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST(SpriteDecoderTest, ASpriteDecodedAheadIsTheOneDecodedOnTheSpotAndIsHandedOverOncePerScene) {
    const Engine engine;
    SpriteLibrary sprites;
    sprites.Add("baked-fixtures");
    const Sprite& flag = *sprites.Find("fixture/flag");
    const AtlasPicture expected(Picture::LoadQoi(flag.bakedFile));

    SpriteDecoder decoder;
    EXPECT_FALSE(decoder.Take(flag));
    // The second round shows that Forget makes the sprite wantable again; without that call its
    // Want would be ignored like the repeated one below.
    for (int scene = 0; scene < 2; ++scene) {
        decoder.Want(flag);
        AwaitKept(decoder);
        const std::optional<AtlasPicture> decoded = decoder.Take(flag);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->size, expected.size);
        EXPECT_EQ(decoded->padded.pixels, expected.padded.pixels);
        EXPECT_EQ(decoded->halved.pixels, expected.halved.pixels);
        EXPECT_EQ(decoded->outline, expected.outline);
        EXPECT_EQ(decoder.Bytes(), 0U);

        // Once drawn it is in the atlas, which lets it go only with the scene.
        decoder.Want(flag);
        EXPECT_EQ(decoder.Bytes(), 0U);
        EXPECT_FALSE(decoder.Take(flag));
        decoder.Forget();
    }

    decoder.Want(flag);
    AwaitKept(decoder);
    decoder.Forget();
    EXPECT_EQ(decoder.Bytes(), 0U);
    EXPECT_FALSE(decoder.Take(flag));
}

TEST(SpriteDecoderTest, ADamagedSpriteIsLeftToTheDrawer) {
    Sprite missing{.id = "missing", .bakedFile = "no-such-folder/missing.qoi"};
    SpriteDecoder decoder;
    decoder.Want(missing);
    // AwaitKept would run to its five second deadline here, since nothing is expected to be kept.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(decoder.Take(missing));
    EXPECT_EQ(decoder.Bytes(), 0U);
}

} // namespace
