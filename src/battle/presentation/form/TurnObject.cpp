/*
 * Shows a turn banner, holds it and hides it again in one awaitable sequence.
 */
#include "battle/presentation/form/TurnObject.h"

#include "engine/async/Wait.h"
#include "engine/content/Fields.h"

namespace UI::Forms {

void TurnObject::Describe(Fields& fields) {
    UIObject::Describe(fields);
    fields.Required("turnText", turnText);
}

Task<> TurnObject::SetTurn(std::string text, float holdVisibility) {
    turnText->SetText(text + " turn");
    // Starts true for a banner already in view, which may have no transition left to report its
    // end.
    bool shown = IsVisible();
    const Subscription ended = Subscribe(onVisiblityChangeEnded, [&shown] { shown = true; });
    SetVisibility(true, false);
    co_await WaitUntil([&shown] { return shown; });

    co_await Delay(holdVisibility);
    SetVisibility(false, false);
    co_await WaitWhile([this] { return IsVisible(); });
}

} // namespace UI::Forms
