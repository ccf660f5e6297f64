/*
 * Steps through a fixed table of slowdowns on key presses and hands the chosen factor to the time
 * manager as its global modifier. Each step also restarts a short on-screen display, which the
 * update then counts down.
 */
#include "foundation/services/time/TimeScaleDebug.h"

#include "engine/content/Fields.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"

namespace Utility::TimeManager {
namespace {

// Ordered from fastest to slowest, so a higher index means a slower game. The first entry matches
// the modifier of 1 set at the start.
constexpr std::array timeScales{1.0F, 0.5F, 0.25F, 0.125F, 0.0625F, 0.01F};
constexpr int Slowest = timeScales.size() - 1;
constexpr float ShowTime = 1.5F;

} // namespace

void TimeScaleDebug::Describe(Fields& fields) {
    fields.Required("background", background);
    fields.Required("label", label);
}

void TimeScaleDebug::Construct(Container& container) {
    container.Inject(timeManager);
}

void TimeScaleDebug::Initialize() {
    timeManager->SetGlobalTimeScaleModifier(1);
}

void TimeScaleDebug::OnCreate() {
#if !QUARNEL_DEVELOPMENT
    Object().SetActive(false);
#endif
    Initialize();
}

void TimeScaleDebug::OnUpdate() {
    if (Input::KeyWentDown(Key::O)) {
        Step(-1, "▲");
    }
    if (Input::KeyWentDown(Key::P)) {
        Step(1, "▼");
    }
    if (_showT > 0) {
        // Runs from 1 to 0 in 1.5 seconds of real time, so the slowdown on display does not
        // stretch it.
        _showT -= Time::Delta(Clock::Real) / ShowTime;
        background->SetAlpha(1 - std::pow(_showT, 5.0F));
        background->Object().SetActive(_showT > 0);
    }
}

void TimeScaleDebug::Step(int steps, std::string_view arrow) {
    // Stays in the table: a step of 1 from index 5 remains at 5.
    _timeScaleIndex = std::clamp(_timeScaleIndex + steps, 0, Slowest);
    timeManager->SetGlobalTimeScaleModifier(timeScales.at(_timeScaleIndex));
    _showT = 1;

    const bool atEnd = _timeScaleIndex == 0 || _timeScaleIndex == Slowest;
    // Index 2 of 5 gives 0.4, hence the colour (0.4, 0.6, 0): green at full speed, red at the
    // slowest.
    const float slowness = static_cast<float>(_timeScaleIndex) / Slowest;
    _showString = fmt::format("TimeScale: {0} {1}", timeManager->GlobalTimeScaleModifier(), atEnd ? "" : arrow);
    label->SetText(_showString);
    label->SetColor({slowness, 1 - slowness, 0});
}

} // namespace Utility::TimeManager
