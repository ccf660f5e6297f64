/*
 * Picks a random control and clicks it, at most once per delay. Each round filters the active
 * controls down to those a pointer could hit now, draws one and a hold time, and hands the runner
 * a click input to carry out.
 */
#include "ui-framework/testing/UITestType.h"

#include "engine/content/Fields.h"
#include "engine/core/Screen.h"
#include "ui-framework/ComponentExtension.h"
#include "ui-framework/testing/UITestRunner.h"

namespace Orrelin::UI::Testing {

namespace {

bool IsValid(const Selectable* control) {
    const Vec2 point = ScreenPointOf(*control);
    return ComponentExtension::GetComponentInParent<UITestIgnore>(*control) == nullptr &&
           Rect{{}, Screen::Size()}.Contains(point) && IsReachableAt(*control, point);
}

} // namespace

void UITestTypeRandom::Describe(Fields& fields) {
    fields.Optional("delay", delay);
    fields.Optional("minClickDuration", minClickDuration);
    fields.Optional("maxClickDuration", maxClickDuration);
    // The generator is replaced only when the data gives a seed.
    if (int seed = 0; fields.Optional("seed", seed)) {
        random = Random(static_cast<std::uint64_t>(seed));
    }
}

void UITestTypeRandom::Tick(UITestRunner& runner, std::span<Selectable* const> selectables) {
    const double now = Time::Now(Clock::Real);
    // Start sets lastUpdateTime to minus infinity, so the first tick passes at once. With a delay
    // of 0.25 and a last round at 10.0, a tick at 10.25 still waits.
    if (now <= lastUpdateTime + delay) {
        return;
    }
    // Set even if no control turns out valid, so a fruitless search also waits a full delay before
    // the next.
    lastUpdateTime = now;
    GetAllValidSelectables(selectables);
    if (!validSelectables.empty()) {
        const int index = random.Range(0, static_cast<int>(validSelectables.size()));
        const float hold = random.Range(minClickDuration, maxClickDuration);
        runner.Add(std::make_shared<UITestInputTypeClick>(runner.GetNextId(), runner,
                                                          *validSelectables[static_cast<std::size_t>(index)], hold));
    }
}

void UITestTypeRandom::GetAllValidSelectables(std::span<Selectable* const> selectables) {
    validSelectables.clear();
    std::ranges::copy_if(selectables, std::back_inserter(validSelectables), IsValid);
}

} // namespace Orrelin::UI::Testing
