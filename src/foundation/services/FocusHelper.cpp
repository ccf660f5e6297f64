/*
 * Stores the time at which the player leaves, and on the return turns it into a time away that is
 * kept and raised as an event. Loss of focus, a pause and quitting lead to Leave; regained focus
 * and the end of a pause lead to Enter.
 */
#include "foundation/services/FocusHelper.h"

#include "engine/preferences/Preferences.h"
#include "foundation/services/UnixTime.h"

namespace Utility {
namespace {

constexpr std::string_view ExitTimeKey = "APPLICATION_EXIT_TIME";

void Leave() {
    // The preferences have heard of the leaving first, and have saved already.
    auto& preferences = Engine::Service<Preferences>();
    preferences.SetInt(ExitTimeKey, ConvertToUnixTimestamp(Time::UtcNow()));
    preferences.Save();
}

} // namespace

void FocusHelper::OnCreate() {
    Engine& engine = Engine::Current();
    Listen(engine.onFocusChanged, [this](bool focused) { focused ? Enter() : Leave(); });
    Listen(engine.onPauseChanged, [this](bool paused) { paused ? Leave() : Enter(); });
    Listen(engine.onQuitting, &Leave);
}

void FocusHelper::SetExitTimeSpan(TimeSpan value) {
    exitTimeSpan = value;
    OnApplicationEntered.Raise(value);
}

void FocusHelper::Enter() {
    const auto& preferences = Engine::Service<Preferences>();
    // Without a stored time the span is zero. A stamp of 1000 read at second 1060 gives a minute.
    SetExitTimeSpan(preferences.HasKey(ExitTimeKey)
                        ? Time::UtcNow() - ConvertFromUnixTimestamp(preferences.GetInt(ExitTimeKey))
                        : TimeSpan());
}

} // namespace Utility
