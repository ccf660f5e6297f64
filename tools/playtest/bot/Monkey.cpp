/*
 * Makes one random gesture per call of Act, aimed by SomePoint, then waits briefly; one seeded
 * generator feeds it all, so an added or dropped draw changes the gestures that follow.
 */
#include "playtest/bot/Monkey.h"

#include "engine/core/Screen.h"
#include "engine/ui/controls/Selectable.h"

void Monkey::Act() {
    constexpr float DragShare = 0.1F;
    constexpr float DoubleTapShare = 0.25F;

    const Vec2 point = SomePoint();
    ++taps;
    if (random.Value() < DragShare) {
        game.Drag(point, SomePoint());
    } else {
        game.Tap(point);
        if (random.Value() < DoubleTapShare) {
            ++taps;
            game.Tap(point);
        }
    }
    // Range leaves out its upper bound, as the index in SomePoint relies on, so this waits 0 to 5
    // frames.
    game.Wait(Playtest::FrameTime * static_cast<float>(random.Range(0, 6)));
}

Vec2 Monkey::SomePoint() {
    const Vec2 anywhere = Screen::Size() * Vec2(random.Value(), random.Value());
    const std::span<Selectable* const> controls = Selectable::All();
    if (controls.empty() || random.Value() < 0.5F) {
        return anywhere;
    }
    return Sight::PointOf(controls[random.Range(0, static_cast<int>(controls.size()))]->Object()).value_or(anywhere);
}
