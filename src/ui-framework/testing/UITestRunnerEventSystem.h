#pragma once

#include "engine/ui/events/EventSystem.h"
#include "ui-framework/testing/UITestInputType.h"

#include <deque>

namespace Orrelin::UI::Testing {

// Delivers the tester's events in the event system's turn, to those targets that can still be reached.
class UITestRunnerEventSystem : public InputModule {
public:
    void Add(std::shared_ptr<const UITestInputType> inputType, ETestEvents eventType);
    void Clear() { queue.clear(); }
    void Process() override;

    // Raised for every command, delivered or not.
    Event<const UITestInputType&, ETestEvents> onCommand;

private:
    struct Command {
        std::shared_ptr<const UITestInputType> inputType;
        PointerEvent eventData;
        ETestEvents eventType = ETestEvents::Move;
        Vec2 screenPosition;
    };

    std::deque<Command> queue;
};

} // namespace Orrelin::UI::Testing
