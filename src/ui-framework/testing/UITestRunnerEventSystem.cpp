/*
 * Queues pointer events for the test inputs and hands them out, oldest first, when Process runs.
 * Each target is looked up and checked again at that moment, since it may have gone or been
 * covered since the event was added.
 */
#include "ui-framework/testing/UITestRunnerEventSystem.h"

namespace Orrelin::UI::Testing {

namespace {

PointerEventKind KindOf(ETestEvents event) {
    using enum PointerEventKind;
    // The value of ETestEvents is the index here, so both orders must match; at() throws beyond
    // the table.
    constexpr std::array Kinds{BeginDrag, Drag, EndDrag, Move, Up, Down, Exit, Enter, Click, Select, Deselect};
    return Kinds.at(static_cast<std::size_t>(event));
}

} // namespace

void UITestRunnerEventSystem::Add(std::shared_ptr<const UITestInputType> inputType, ETestEvents eventType) {
    const Vec2 position = inputType->GetScreenPosition();
    queue.push_back({std::move(inputType), {.position = position, .pressPosition = position}, eventType, position});
}

void UITestRunnerEventSystem::Process() {
    while (!queue.empty()) {
        const auto [input, eventData, event, point] = std::move(queue.front());
        // Removed before delivery, so a handler may add commands, which this same loop then
        // handles.
        queue.pop_front();
        if (const Selectable* target = input->Target(); target != nullptr && IsReachableAt(*target, point)) {
            EventSystem::Execute(target->Object(), KindOf(event), eventData);
        }
        onCommand.Raise(*input, event);
    }
}

} // namespace Orrelin::UI::Testing
