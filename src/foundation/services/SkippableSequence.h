#pragma once

#include "engine/async/Owner.h"

namespace Utility {

// Lets a tap cut a long flow short. The flow keeps one of these and passes its token to whatever it awaits; the first
// press anywhere after this frame cancels the token. It stops listening when it is disposed of or goes out of scope.
class SkippableSequence : private Owner {
public:
    SkippableSequence();

    const CancellationSource& Source() const { return source; }
    const CancellationToken& Token() const { return source.Token(); }
    void OnCancel(std::function<void()> callback) const { Token().OnCancel(std::move(callback)); }
    void Dispose() { skipWait.Stop(); }

private:
    CancellationSource source;
    TaskHandle skipWait;
};

} // namespace Utility
