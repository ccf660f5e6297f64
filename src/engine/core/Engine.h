#pragma once

#include "engine/core/Event.h"

#include <array>
#include <memory>
#include <typeinfo>
#include <vector>

// The steps of one frame, in order.
enum class FramePhase {
    Input,
    SceneLoads,
    PointerEvents,
    FirstFrame,
    Update,
    Tasks,
    Tweens,
    Animators,
    Particles,
    LateUpdate,
    Cameras,
    Audio,
    Layout,
    Draw,
    EndOfFrame,
    Destruction,
};

// One run of the game: the frame loop's steps and the services that hook into them. There is one engine at a time,
// and everything reached through it ends with it, so a process can start and stop the game many times.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();

    // The engine's one T, made on first use unless it was provided. Services end in reverse order of creation.
    template <class T>
    static T& Service() {
        if (T* service = Find<T>()) {
            return *service;
        }
        if constexpr (std::is_default_constructible_v<T>) {
            return Provide<T>(std::make_shared<T>());
        } else {
            ThrowMissing(typeid(T));
        }
    }

    // The engine's T if there is one already.
    template <class T>
    static T* Find() {
        const std::size_t index = IndexOf<T>();
        return current != nullptr && index < current->byIndex.size() ? static_cast<T*>(current->byIndex[index])
                                                                     : nullptr;
    }

    template <class T>
    static T& Provide(std::shared_ptr<T> service) {
        T& provided = *service;
        Current().Add(IndexOf<T>(), std::move(service));
        return provided;
    }

    static Event<>& Phase(FramePhase phase) { return Current().phases[static_cast<std::size_t>(phase)]; }

    // Runs one frame that took `seconds` of real time.
    void RunFrame(float seconds);

    // Notices from the platform.
    Event<bool> onFocusChanged;
    Event<bool> onPauseChanged;
    Event<> onQuitting;

    // Raised as the engine ends, while every service still exists.
    Event<> onShutdown;

private:
    template <class T>
    static std::size_t IndexOf() {
        static const std::size_t index = serviceTypeCount++;
        return index;
    }

    [[noreturn]] static void ThrowMissing(const std::type_info& type);
    void Add(std::size_t index, std::shared_ptr<void> service);

    static inline Engine* current = nullptr;
    static inline std::size_t serviceTypeCount = 0;

    std::array<Event<>, static_cast<std::size_t>(FramePhase::Destruction) + 1> phases;
    std::vector<void*> byIndex;
    std::vector<std::shared_ptr<void>> byAge;
};
