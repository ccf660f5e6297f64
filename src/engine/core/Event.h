#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Keeps one handler subscribed to an event for as long as it is held.
class [[nodiscard]] Subscription {
public:
    // What a subscription and its event share. Either side may end it.
    struct Link {
        bool active = true;
    };

    Subscription() = default;
    explicit Subscription(std::weak_ptr<Link> link) : link(std::move(link)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&& other) noexcept {
        End();
        link = std::move(other.link);
        return *this;
    }
    ~Subscription() { End(); }

    void End() {
        if (const auto shared = std::exchange(link, {}).lock()) {
            shared->active = false;
        }
    }

    bool IsActive() const { return !link.expired(); }

private:
    std::weak_ptr<Link> link;
};

// Calls its handlers at once, in the order they subscribed. A handler may subscribe, unsubscribe, raise the event
// again or destroy it; one that subscribes during a delivery first hears the next.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;

    // The handler takes the event's arguments, or none.
    template <class Handler>
    Subscription Subscribe(Handler handler) {
        if constexpr (std::is_invocable_v<Handler&, Args...>) {
            return Add(std::move(handler));
        } else {
            return Add([handler = std::move(handler)](Args...) mutable { handler(); });
        }
    }

    void Raise(Args... args) const {
        if (!state) {
            return;
        }
        const Delivery delivery(state);
        for (std::size_t i = 0, count = delivery.state->slots.size(); i < count; ++i) {
            if (Slot& slot = *delivery.state->slots[i]; slot.active) {
                slot.Invoke(args...);
            }
        }
    }

private:
    // The handler lives in its slot, so that a delivery follows one pointer to reach it.
    struct Slot : Subscription::Link {
        virtual ~Slot() = default;
        virtual void Invoke(Args... args) = 0;
    };

    template <class Handler>
    struct HandlerSlot final : Slot {
        explicit HandlerSlot(Handler handler) : handler(std::move(handler)) {}
        void Invoke(Args... args) override { handler(std::forward<Args>(args)...); }
        Handler handler;
    };

    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
        int deliveries = 0;
    };

    struct Delivery {
        explicit Delivery(std::shared_ptr<State> shared) : state(std::move(shared)) { ++state->deliveries; }
        ~Delivery() { --state->deliveries; }
        std::shared_ptr<State> state;
    };

    template <class Handler>
    Subscription Add(Handler handler) {
        if (!state) {
            state = std::make_shared<State>();
        }
        if (state->deliveries == 0) {
            std::erase_if(state->slots, [](const auto& slot) { return !slot->active; });
        }
        return Subscription(state->slots.emplace_back(std::make_shared<HandlerSlot<Handler>>(std::move(handler))));
    }

    std::shared_ptr<State> state;
};
