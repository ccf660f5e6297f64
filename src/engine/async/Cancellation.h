#pragma once

#include <functional>
#include <memory>
#include <vector>

// Tells a wait or a tween to stop early. A default token is never cancelled.
class CancellationToken {
public:
    bool IsCancelled() const { return state && state->cancelled; }

    // Runs the callback on cancellation, or at once if that has already happened.
    void OnCancel(std::function<void()> callback) const;

private:
    friend class CancellationSource;

    struct State {
        bool cancelled = false;
        std::vector<std::function<void()>> callbacks;
    };

    std::shared_ptr<State> state;
};

// Cancels the tokens it hands out. Copies share them.
class CancellationSource {
public:
    CancellationSource();

    const CancellationToken& Token() const { return token; }
    void Cancel() const;

private:
    CancellationToken token;
};
