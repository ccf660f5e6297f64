/*
 * Brings up SDL video with an OpenGL ES context and turns SDL's events into queued input, screen
 * sizes and engine notices. The constructor starts video before it makes the window, and makes the
 * context before the batcher. PumpEvents sends each event down one path: quit, key, application
 * state, window event, or else the pointer code in Native, which drops echoes and scales positions
 * to the screen. Mouse positions are divided by the size that MeasureScreen last stored, so it has
 * to run whenever the window's size changes.
 */
#include "engine/platform/Window.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/MutedErrorStream.h"
#include "engine/render/Batcher.h"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace {

constexpr Vec2Int SmallestSize{480, 270};

[[noreturn]] void ThrowNoGraphics() {
    throw std::runtime_error(fmt::format(
        "OpenGL ES 3.0 is not available ({}): install a graphics driver, or libegl-mesa0 and libgl1-mesa-dri",
        SDL_GetError()));
}

// Video stays up until the process ends, on the first window's terms: drivers leak each time they are unloaded.
void StartVideo(bool offscreen) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        return;
    }
    // Touches make no mouse events of their own, and the click that gives the window focus reaches
    // the game too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // GLX ends the process when it has no driver, where EGL reports it.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // When offscreen is asked for, the first attempt is skipped; otherwise a failed start falls
    // back to the offscreen driver. The override priority makes the hint win over a driver named
    // in the environment.
    if (offscreen || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            ThrowNoGraphics();
        }
    }
    // These have to be set before a window is created, because SDL chooses its pixel format by
    // them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Loading the library here reports a missing driver before any window is made.
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        ThrowNoGraphics();
    }
}

// `place` runs from (0, 0) at the window's top-left corner to (1, 1).
void QueuePointer(PointerInput::Kind kind, Vec2 place, int pointerId) {
    // SDL counts y downwards and the game upwards: on a screen of 1280 by 720, the place (0.25,
    // 0.25) is queued as (320, 540).
    Input::Queue({kind, Vec2(place.x, 1 - place.y) * Screen::Size(), pointerId});
}

// A key that is held down is queued once, since SDL marks the events that follow as repeats. A
// phone's back button counts as Escape.
void QueueKey(const SDL_KeyboardEvent& event) {
    static constexpr std::array<std::pair<SDL_Keycode, Key>, 4> Keys{
        {{SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_o, Key::O}, {SDLK_p, Key::P}}};
    for (const auto& [code, key] : Keys) {
        if (event.keysym.sym == code && event.repeat == 0) {
            Input::Queue(key);
        }
    }
}

} // namespace

struct Window::Native {
    // Also runs when Window's constructor throws, as native is complete by then. The context goes
    // before the window it draws into.
    ~Native() {
        if (window != nullptr) {
            SDL_GL_DeleteContext(context);
            SDL_DestroyWindow(window);
        }
    }

    // On a dense display the window has more pixels than the points that the mouse moves in.
    void MeasureScreen() {
        Vec2Int pixels;
        SDL_GetWindowSize(window, &points.x, &points.y);
        SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
        // At least one pixel each way, so that a zero size never reaches Screen.
        Screen::Resize(glm::max(pixels, 1));
    }

    // A platform may give a touch as a mouse too, or the mouse as a touch: only the real one counts, whatever the
    // hints say, or a tap would be taken twice.
    static bool IsEcho(const SDL_Event& event) {
        switch (event.type) {
        case SDL_MOUSEMOTION:
            return event.motion.which == SDL_TOUCH_MOUSEID;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return event.button.which == SDL_TOUCH_MOUSEID;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return event.tfinger.touchId == SDL_MOUSE_TOUCHID;
        default:
            return false;
        }
    }

    void QueuePointerEvent(const SDL_Event& event) const {
        using enum PointerInput::Kind;
        if (IsEcho(event)) {
            return;
        }
        const auto mouse = [&](PointerInput::Kind kind, int x, int y) {
            // Half a point is added to aim at the middle of a point: in a window 100 points wide,
            // 0 becomes 0.005 and 99 becomes 0.995. The lower limit of 1 avoids a division by
            // zero.
            QueuePointer(kind, (Vec2(x, y) + 0.5F) / Vec2(glm::max(points, 1)), PointerInput::Mouse);
        };
        const auto finger = [&](PointerInput::Kind kind) {
            // SDL gives finger positions as 0 to 1 already. The mask keeps the low 31 bits of the
            // id, which are never negative and so never equal PointerInput::Mouse.
            QueuePointer(kind, {event.tfinger.x, event.tfinger.y},
                         static_cast<int>(event.tfinger.fingerId & INT32_MAX));
        };
        switch (event.type) {
        case SDL_MOUSEMOTION:
            return mouse(Move, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                mouse(event.type == SDL_MOUSEBUTTONDOWN ? Down : Up, event.button.x, event.button.y);
            }
            return;
        case SDL_FINGERDOWN:
            return finger(Down);
        case SDL_FINGERMOTION:
            return finger(Move);
        case SDL_FINGERUP:
            return finger(Up);
        default:
            return;
        }
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    Vec2Int points;
};

Window::Window(const WindowOptions& options) : native(std::make_unique<Native>()) {
    // Lasts only while drivers are tried. It is reset before the warning below, and an exception
    // ends it on its way out.
    std::optional<MutedErrorStream> muted(std::in_place);
    StartVideo(options.offscreen);
    // Asks for the driver in use rather than trusting the option, since StartVideo may have fallen
    // back.
    offscreen = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";

    const bool fullscreen = options.fullscreen && !offscreen;
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Where no window manager makes it fill the screen, as on a bare X server, a full screen is what it opens at.
    Vec2Int size = options.size;
    if (SDL_DisplayMode desktop; fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        size = {desktop.w, desktop.h};
    }
    native->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    native->context = native->window != nullptr ? SDL_GL_CreateContext(native->window) : nullptr;
    if (native->context == nullptr) {
        ThrowNoGraphics();
    }
    muted.reset();
    if (offscreen && !options.offscreen) {
        Log::Warning("There is no display: the game is drawn offscreen");
    }
    if (!offscreen) {
        SDL_SetWindowMinimumSize(native->window, SmallestSize.x, SmallestSize.y);
        SDL_GL_SetSwapInterval(1);
    }
    SDL_StopTextInput();
    batcher = std::make_unique<Batcher>();
    native->MeasureScreen();
}

// Defined here because Native and Batcher are incomplete types in the header. The batcher is
// declared after native and is therefore destroyed first, while the GL context still exists.
Window::~Window() = default;

void Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) {
            // Further quit events change nothing, so a window raises onQuitting once.
            if (!std::exchange(quitRequested, true)) {
                Engine::Current().onQuitting.Raise();
            }
        } else if (event.type == SDL_KEYDOWN) {
            QueueKey(event.key);
        } else if (event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERFOREGROUND) {
            SetMinimized(event.type == SDL_APP_WILLENTERBACKGROUND);
        } else if (event.type == SDL_WINDOWEVENT) {
            OnWindowEvent(event.window.event);
        } else {
            native->QueuePointerEvent(event);
        }
    }
}

void Window::OnWindowEvent(int kind) {
    switch (kind) {
    // Another display can have another pixel density, so a move between displays is measured like
    // a resize.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        return native->MeasureScreen();
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return Engine::Current().onFocusChanged.Raise(kind == SDL_WINDOWEVENT_FOCUS_GAINED);
    case SDL_WINDOWEVENT_MINIMIZED:
        return SetMinimized(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        return SetMinimized(false);
    default:
        return;
    }
}

void Window::Present() {
    SDL_GL_SwapWindow(native->window);
    if (offscreen) {
        // Nothing else makes the driver finish a frame that is never shown.
        glFinish();
    }
}

// Several events may tell of the same change, such as a restore followed by a show. Only a real
// flip of the flag raises onPauseChanged.
void Window::SetMinimized(bool value) {
    if (std::exchange(minimized, value) != value) {
        Engine::Current().onPauseChanged.Raise(value);
    }
}
