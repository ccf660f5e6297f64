#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

// The surface that the game is drawn on, in pixels.
class Screen {
public:
    static Vec2 Size() { return Get().size; }

    // The part of the screen that no notch or rounded corner covers.
    static Rect SafeArea() { return Get().unsafe.Shrink({{}, Size()}); }

    static void Resize(Vec2 size, Insets unsafe = {}) {
        Get().size = size;
        Get().unsafe = unsafe;
        Resized().Raise();
    }

    static Event<>& Resized() { return Get().resized; }

private:
    struct State {
        Vec2 size{1920, 1080};
        Insets unsafe;
        Event<> resized;
    };

    static State& Get() { return Engine::Service<State>(); }
};
