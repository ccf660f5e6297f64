#include "engine/input/Input.h"

#include <algorithm>

Input::Input() : frame(Engine::Phase(FramePhase::Input).Subscribe([this] { BeginFrame(); })) {}

bool Input::KeyWentDown(Key key) {
    return std::ranges::count(Get().keys, key) > 0;
}

Vec2 Input::ControlValue(const std::string& path) {
    const auto found = Get().controls.find(path);
    return found != Get().controls.end() ? found->second : Vec2();
}

void Input::BeginFrame() {
    keys.swap(queuedKeys);
    queuedKeys.clear();
    pointerInputs.clear();
    wentDown = false;
    wentUp = false;

    // A frame takes one press or release at most, so that even on a slow machine the game sees each state of a tap.
    while (!queuedPointerInputs.empty() && !wentDown && !wentUp) {
        Track(pointerInputs.emplace_back(queuedPointerInputs.front()));
        queuedPointerInputs.pop_front();
    }
}

void Input::Track(const PointerInput& input) {
    if (held && input.pointerId != pointerId) {
        return;
    }
    position = input.position;
    pointerId = input.pointerId;
    // A press of the pointer that is held means that its release got lost, such as to another program's grab.
    wentDown = input.kind == PointerInput::Kind::Down;
    wentUp = input.kind == PointerInput::Kind::Up && held;
    held = (held || wentDown) && !wentUp;
}
