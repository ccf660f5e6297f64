/*
 * Plays the intro as one coroutine, where each co_await holds back the next step. Signals show the
 * logo and the letter, while the camera move starts by switching introCamera off.
 */
#include "world/helpers/ArenaGameIntro.h"

#include "engine/async/Wait.h"
#include "engine/content/Fields.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/input/Input.h"
#include "foundation/signals/CoreSignals.h"

namespace Game::World {

namespace {

constexpr TimeSpan PauseBeforeLogo(1000);
constexpr TimeSpan LogoTime(4000);
constexpr TimeSpan CameraMoveTime(2500);
constexpr TimeSpan LetterMoveTime(1000);

} // namespace

void ArenaGameIntro::Describe(Fields& fields) {
    fields.Required("introCamera", introCamera);
}

void ArenaGameIntro::Construct(Container& container) {
    container.Inject(signalBus);
}

Task<> ArenaGameIntro::Play() {
    co_await EndOfFrame();
    co_await Delay(PauseBeforeLogo);
    signalBus->Fire(UIGameIntroLogoToggle{.show = true});
    co_await Delay(LogoTime);
    introCamera->SetActive(false);
    co_await Delay(CameraMoveTime);
    signalBus->Fire(UIGameIntroLetterToggle{.show = true});
    co_await Delay(LetterMoveTime);
    // The letter's move is waited out before this test, so a tap that ends during it is not
    // counted. A pointer still held passes at once.
    co_await WaitUntil([] { return Input::IsPointerHeld() || Input::PointerWentDown(); });
    signalBus->Fire(UIGameIntroLetterToggle{.show = false});
    co_await Delay(LetterMoveTime);
}

} // namespace Game::World
