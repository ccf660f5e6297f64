#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

#include <deque>
#include <map>
#include <span>
#include <string>
#include <vector>

enum class Key { Escape, O, P };

// One thing that a mouse button or a finger did.
struct PointerInput {
    enum class Kind { Down, Move, Up };

    static constexpr int Mouse = -1;

    Kind kind = Kind::Move;
    Vec2 position;
    int pointerId = Mouse;
};

// What the player did in this frame. The window, or a driver in its place, queues input between frames.
// "The pointer" is the mouse, or the finger that went down first.
class Input {
public:
    Input();

    static Vec2 PointerPosition() { return Get().position; }
    static bool IsPointerHeld() { return Get().held; }
    static bool PointerWentDown() { return Get().wentDown; }
    static bool PointerWentUp() { return Get().wentUp; }
    static bool KeyWentDown(Key key);

    // Every pointer's input of this frame, in order.
    static std::span<const PointerInput> PointerInputs() { return Get().pointerInputs; }

    // Values of on-screen controls, by the path of the control that they stand in for.
    static Vec2 ControlValue(const std::string& path);
    static void SetControlValue(const std::string& path, Vec2 value) { Get().controls[path] = value; }

    static void Queue(PointerInput input) { Get().queuedPointerInputs.push_back(input); }
    static void Queue(Key key) { Get().queuedKeys.push_back(key); }

private:
    static Input& Get() { return Engine::Service<Input>(); }
    void BeginFrame();
    void Track(const PointerInput& input);

    std::deque<PointerInput> queuedPointerInputs;
    std::vector<PointerInput> pointerInputs;
    std::vector<Key> queuedKeys;
    std::vector<Key> keys;
    std::map<std::string, Vec2> controls;
    Vec2 position;
    int pointerId = PointerInput::Mouse;
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
    Subscription frame;
};
