/*
 * Runs playtest scripts against a small showcase scene and checks the result by picture, sound and
 * error text. Steps go in as text through Run, and what they did is read back from screenshots,
 * from scene objects and from the mixed audio. One game serves a whole test, so each script
 * carries on where the last one stopped.
 */
#include "engine/ui/controls/Slider.h"
#include "playtest/Script.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

using testing::HasSubstr;

namespace {

class PlaytestTest : public testing::Test {
protected:
    // A failing step makes RunScript throw, and the exception passes through to the test.
    std::string Run(const std::string& steps) {
        std::istringstream script(steps);
        std::ostringstream output;
        RunScript(game, script, output);
        return output.str();
    }

    // Each call writes over the same file, so the picture is loaded into memory before it is
    // returned. That is how a test can hold one from before and one from after.
    Picture Shot() {
        const std::filesystem::path file = folder.Path() / "shot.png";
        Run("shot " + file.string());
        return Picture::Load(file);
    }

    TemporaryFolder folder;
    Playtest game{{.content = {QUARNEL_SOURCE_DIR "/tests/playtest/showcase", QUARNEL_SOURCE_DIR "/content"}},
                  AudioOutput::Loopback};
};

TEST_F(PlaytestTest, SceneIsSeenHeardAndAnswersThePointer) {
    constexpr Color32 Red{255, 0, 0};
    constexpr Color32 Green{0, 255, 0};
    constexpr Color32 Yellow{255, 255, 0};
    float loudest = 0;
    const Subscription ear = Engine::Service<AudioDevice>().onMixed.Subscribe([&](std::span<const float> samples) {
        for (const float sample : samples) {
            loudest = std::max(loudest, std::abs(sample));
        }
    });

    EXPECT_THAT(Run("wait 0.5\ntexts"), HasSubstr("640,60 \"Plain MAGENTA"));
    const Picture before = Shot();
    const Vec2Int cubeAtFirst = game.WaitFor("Cube");
    // The lamp is sampled 25 pixels above the centre of the switch.
    const Vec2Int lamp = game.WaitFor("Switch") - Vec2(0, 25);
    EXPECT_EQ(before.At({20, 700}), (Color32{0, 0, 255}));
    EXPECT_EQ(before.At({640, 250}), Green);
    EXPECT_EQ(before.At(cubeAtFirst), Red);
    EXPECT_NE(before.At(lamp), Yellow);
    EXPECT_GT(std::ranges::count(before.pixels, Color32{255, 0, 255}), 2000);
    EXPECT_EQ(loudest, 0);

    // Dropping the knob on the dial itself leaves the slider at its midpoint, hence the 0.5
    // expected below.
    Run("tap \"Light the lamp\"\ndrag Dial/Travel/Knob Dial\nwait 2");
    const Picture after = Shot();
    EXPECT_EQ(after.At(cubeAtFirst), Green);
    // The cube has moved to the mirrored side of the 1280 pixel wide picture: from x = 400, say,
    // it would go to 880. Its old place now shows the green behind it.
    EXPECT_EQ(after.At({1280 - cubeAtFirst.x, cubeAtFirst.y}), Red);
    EXPECT_EQ(after.At(lamp), Yellow);
    EXPECT_NEAR(Sight::First<Slider>()->Value(), 0.5F, 0.01F);
    EXPECT_GT(loudest, 0.05F);
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

TEST_F(PlaytestTest, FailingStepNamesItsLine) {
    for (const auto& [step, fault] : {
             // Only this entry names std::pair. The element type is deduced from it, as the bare
             // braces after it give nothing to deduce from.
             std::pair{"tap \"No such text\"", "never showed"},
             {"wait-for Lamp", "never showed"},
             {"absent Switch", "it shows"},
             {"wait soon", "expected a number"},
             {"dance", "no such step"},
         }) {
        EXPECT_THAT([&] { Run(std::string("# comment\nrestart\nwait 1\n") + step); },
                    testing::ThrowsMessage<std::runtime_error>(testing::AllOf(HasSubstr("line 4"), HasSubstr(fault))));
    }
}

} // namespace
