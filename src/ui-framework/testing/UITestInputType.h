#pragma once

#include "engine/ui/controls/Selectable.h"

#include <memory>

namespace Orrelin::UI::Testing {

class UITestRunner;

// The markers' animator knows these by number.
enum class ETestEvents : std::uint8_t {
    DragBegin,
    Drag,
    DragEnd,
    Move,
    PointerUp,
    PointerDown,
    PointerExit,
    PointerEnter,
    PointerClick,
    Select,
    Deselect,
};

// Where the tester touches a control: in its middle, since a pivot often lies on an edge.
Vec2 ScreenPointOf(const Selectable& control);

// Whether a touch there would reach this control, with nothing on any canvas in the way.
bool IsReachableAt(const Selectable& control, Vec2 point);

// One made-up gesture on one control.
class UITestInputType : public std::enable_shared_from_this<UITestInputType> {
public:
    UITestInputType(int id, UITestRunner& runner, Selectable& target) : id(id), runner(runner), target(&target) {}
    virtual ~UITestInputType() = default;

    int Id() const { return id; }

    // Null once the control has been destroyed.
    Selectable* Target() const { return target.Get(); }
    Vec2 GetScreenPosition() const { return target ? ScreenPointOf(*target) : Vec2(0); }

    // Runs once a frame, until it returns false.
    virtual bool Tick() = 0;

protected:
    void Queue(std::initializer_list<ETestEvents> events);

private:
    int id;
    UITestRunner& runner;
    Ref<Selectable> target;
};

// Presses, holds for some seconds of game time, and lets go.
class UITestInputTypeClick : public UITestInputType {
public:
    UITestInputTypeClick(int id, UITestRunner& runner, Selectable& target, float downDuration)
        : UITestInputType(id, runner, target), downDuration(downDuration) {}

    bool Tick() override;

private:
    enum class State { New, Held, Released };

    State currentState = State::New;
    float downDuration;
};

} // namespace Orrelin::UI::Testing
