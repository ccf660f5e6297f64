#include "engine/platform/Window.h"

#include "meta/dice/MetaDiceTray.h"
#include "meta/dice/MetaDraggableDie.h"
#include "support/VillageTest.h"

#include <SDL.h>

namespace {

using enum DiceType;

// How the platform hands over one tap or drag.
enum class Hand {
    Finger,
    FingerAndItsMouse, // a touch that the platform repeats as a mouse
    MouseAndItsFinger, // a mouse that the platform repeats as a touch
};

// SDL's own events, pushed through the window into the real village.
class WindowTest : public VillageTest, public testing::WithParamInterface<Hand> {
protected:
    static constexpr Vec2 Size{1280, 720};

    void SetUp() override {
        OpenVillage({.amounts = {{"Wood", 0}, {"LumberMill", 1}}, .dice = {{Tool, 3}}});
        window = &Engine::Provide(std::make_shared<Window>(WindowOptions{.size = Vec2Int(Size), .offscreen = true}));
        pump = game->onBeforeStep.Subscribe([this] { window->PumpEvents(); });
        game->Step();
    }

    // What a failed test left unread would reach the next one's window.
    void TearDown() override { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

    // `point` is in the game's pixels, from the bottom left, as targets are. An echo is marked as SDL marks it.
    static SDL_Event Event(PointerInput::Kind kind, Vec2 point, bool asFinger, bool echo) {
        using enum PointerInput::Kind;
        const Vec2 place(point.x / Size.x, 1 - (point.y / Size.y));
        SDL_Event event{};
        if (asFinger) {
            const Uint32 type = kind == Down ? SDL_FINGERDOWN : kind == Up ? SDL_FINGERUP : SDL_FINGERMOTION;
            event.tfinger = {.type = type,
                             .touchId = echo ? SDL_MOUSE_TOUCHID : 3,
                             .fingerId = 5,
                             .x = place.x,
                             .y = place.y,
                             .pressure = 1};
            return event;
        }
        const Uint32 which = echo ? SDL_TOUCH_MOUSEID : 0;
        const auto x = static_cast<Sint32>(place.x * Size.x);
        const auto y = static_cast<Sint32>(place.y * Size.y);
        if (kind == Move) {
            event.motion = {.type = SDL_MOUSEMOTION, .which = which, .state = SDL_BUTTON_LMASK, .x = x, .y = y};
        } else {
            const Uint32 type = kind == Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            event.button = {.type = type,
                            .which = which,
                            .button = SDL_BUTTON_LEFT,
                            .state = static_cast<Uint8>(kind == Down ? SDL_PRESSED : SDL_RELEASED),
                            .clicks = 1,
                            .x = x,
                            .y = y};
        }
        return event;
    }

    // Each event comes as the platform gives it: the real one, then its echo if there is one.
    static void Send(PointerInput::Kind kind, Vec2 point) {
        const bool fingerIsReal = GetParam() != Hand::MouseAndItsFinger;
        SDL_Event real = Event(kind, point, fingerIsReal, false);
        SDL_PushEvent(&real);
        if (GetParam() != Hand::Finger) {
            SDL_Event echo = Event(kind, point, !fingerIsReal, true);
            SDL_PushEvent(&echo);
        }
    }

    void Tap(Vec2 point) {
        Send(PointerInput::Kind::Down, point);
        game->Wait(0.1F);
        Send(PointerInput::Kind::Up, point);
        game->Wait(0.4F);
    }

    void Drag(Vec2 from, Vec2 to) {
        Send(PointerInput::Kind::Down, from);
        game->Step();
        for (int move = 1; move <= 12; ++move) {
            Send(PointerInput::Kind::Move, Math::Lerp(from, to, static_cast<float>(move) / 12));
            game->Step();
        }
        game->Wait(0.1F);
        Send(PointerInput::Kind::Up, to);
        game->Wait(2);
    }

    Window* window = nullptr;
    Subscription pump;
};

TEST_P(WindowTest, ATapAndADragCountOnceWhereverTheyComeFrom) {
    Tap(*Playtest::Locate("Castle/Action/Action/Toggle"));
    EXPECT_TRUE(Shows("Castle/Action/Action/Ring/Upgrade")) << "a second tap would fold the ring again";
    Tap(*Playtest::Locate("640,40"));
    EXPECT_FALSE(Shows("Castle/Action/Action/Ring/Upgrade"));

    const std::vector<Meta::MetaDraggableDie*> dice = Sight::First<Meta::MetaDiceTray>()->AllDiceOfType(Tool);
    ASSERT_EQ(dice.size(), 1U);
    Drag(*Sight::PointOf(dice[0]->Object()), *Playtest::Locate("Lumber Mill/Action/Action"));
    EXPECT_EQ(Amount("items/Wood"), 3);
    EXPECT_TRUE(Sight::First<Meta::MetaDiceTray>()->AllDiceOfType(Tool).empty());
}

std::string NameOf(const testing::TestParamInfo<Hand>& info) {
    static constexpr std::array<const char*, 3> Names{"Finger", "FingerAndItsMouse", "MouseAndItsFinger"};
    return Names.at(static_cast<std::size_t>(info.param));
}

INSTANTIATE_TEST_SUITE_P(, WindowTest, testing::Values(Hand::Finger, Hand::FingerAndItsMouse, Hand::MouseAndItsFinger),
                         NameOf);

} // namespace
