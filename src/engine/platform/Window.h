#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>

class Batcher;

struct WindowOptions {
    std::string title;
    Vec2Int size{1280, 720};
    bool fullscreen = false;
    // Draws into memory only. So does a window on a machine with no display.
    bool offscreen = false;
};

// The game's window and its GL context. Provide one to the engine and it is drawn into; without one the game runs
// unseen.
class Window {
public:
    // Throws one line that says what is missing when there is no usable GL.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Hands what has happened since the last frame to Input, Screen and the engine's notices.
    void PumpEvents();

    // Shows the frame just drawn; on a display, waits for its refresh where the driver can.
    void Present();

    // The window was closed, or the process was told to end.
    bool QuitRequested() const { return quitRequested; }
    bool IsMinimized() const { return minimized; }

    Batcher& GetBatcher() { return *batcher; }

private:
    struct Native;

    void OnWindowEvent(int kind);
    void SetMinimized(bool value);

    std::unique_ptr<Native> native;
    std::unique_ptr<Batcher> batcher;
    bool offscreen = false;
    bool minimized = false;
    bool quitRequested = false;
};
