#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"

#include <vector>

// Something whose flows and subscriptions end when it does: a component, a service, a container.
class Owner : public Tracked {
public:
    Owner() = default;
    virtual ~Owner();

    // Lets a flow run on without being awaited. An exception ends it and is logged as an error.
    template <class T, bool StartsAtOnce>
    TaskHandle Start(Coroutine<T, StartsAtOnce> flow) {
        return Adopt(flow.Release(), tasks);
    }

    // Subscribes for the rest of this object's life. The handler takes the event's arguments or none, and may be a
    // method of this object: Listen(button->onClick, &UIVictoryForm::ClickOK). A Task that it returns is started.
    template <class... Args, class Handler>
    void Listen(Event<Args...>& event, Handler handler) {
        Keep(Subscribe(event, std::move(handler)));
    }

    // As Listen(), for a subscription that is to end sooner.
    template <class... Args, class Handler>
    Subscription Subscribe(Event<Args...>& event, Handler handler) {
        return event.Subscribe([this, handler = std::move(handler)](Args... args) mutable { Call(handler, args...); });
    }

    void Keep(Subscription subscription);

protected:
    // Ends every flow and subscription, and turns every Ref to this object false.
    void Retire();

    // As Retire(), for an object that goes on to be used as if it were new.
    void Renew();

    static TaskHandle Adopt(TaskState* state, std::vector<TaskHandle>& list);
    static void StopAll(std::vector<TaskHandle>& list);
    static TaskState* Release(Routine& routine) { return routine.Release(); }

private:
    template <class Method, class Class, class... Args>
    void Call(Method Class::* method, Args&... args) {
        Class& self = AsHandlerClass<Class>();
        if constexpr (std::is_invocable_v<decltype(method), Class&, Args&...>) {
            Run([&] { return (self.*method)(args...); });
        } else {
            Run([&] { return (self.*method)(); });
        }
    }

    // A handler runs for every delivery, so the cast is checked only where the class is not simply derived.
    template <class Class>
    Class& AsHandlerClass() {
        if constexpr (requires(Owner* owner) { static_cast<Class*>(owner); }) {
            return static_cast<Class&>(*this);
        } else {
            return dynamic_cast<Class&>(*this);
        }
    }

    template <class Handler, class... Args>
        requires(!std::is_member_pointer_v<Handler>)
    void Call(Handler& handler, Args&... args) {
        if constexpr (std::is_invocable_v<Handler&, Args&...>) {
            Run([&] { return handler(args...); });
        } else {
            Run(handler);
        }
    }

    template <class Action>
    void Run(Action&& action) {
        if constexpr (requires { Start(action()); }) {
            const Ref<Owner> self = this;
            auto flow = action();
            if (self) {
                Start(std::move(flow));
            }
        } else {
            action();
        }
    }

    std::vector<TaskHandle> tasks;
    std::vector<Subscription> subscriptions;
};
