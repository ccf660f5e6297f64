/*
 * Feeds pointer events in one per frame and compares a short text of what the pointer did in that
 * frame with the expected text. The rows of the table share one input state, so each builds on
 * those before it and their order matters. A text gives the down or up edge first, then whether
 * the pointer is held, then where it is.
 */
#include "engine/input/Input.h"

#include "support/EngineTest.h"

namespace {

using enum PointerInput::Kind;

class InputTest : public EngineTest {
protected:
    // Runs the frame that takes the input, and tells what the pointer did in it.
    static std::string Frame(PointerInput input) {
        // Queued before the frame runs, because the queries below describe the frame that took the
        // input in.
        Input::Queue(input);
        Engine::Current().RunFrame(FrameTime);
        const Vec2 at = Input::PointerPosition();
        return fmt::format("{}{}{} at {},{}", Input::PointerWentDown() ? "down " : "",
                           Input::PointerWentUp() ? "up " : "", Input::IsPointerHeld() ? "held" : "free", at.x, at.y);
    }
};

TEST_F(InputTest, ThePointerIsTheFirstFingerDownAndAPressWithoutItsReleaseStillCounts) {
    for (const auto& [input, seen] : std::vector<std::pair<PointerInput, std::string>>{
             {{Down, {10, 10}, 1}, "down held at 10,10"},
             {{Down, {50, 50}, 2}, "held at 10,10"}, // a second finger is not the pointer
             {{Move, {60, 60}, 2}, "held at 10,10"},
             {{Move, {20, 20}, 1}, "held at 20,20"},
             {{Up, {20, 20}, 1}, "up free at 20,20"},
             {{Move, {70, 70}, 2}, "free at 70,70"},
             {{Down, {5, 5}, PointerInput::Mouse}, "down held at 5,5"},
             {{Down, {6, 6}, PointerInput::Mouse}, "down held at 6,6"}, // its release went astray
             {{Up, {6, 6}, PointerInput::Mouse}, "up free at 6,6"},
             {{Up, {6, 6}, PointerInput::Mouse}, "free at 6,6"},
         }) {
        EXPECT_EQ(Frame(input), seen) << input.pointerId;
    }
}

} // namespace
