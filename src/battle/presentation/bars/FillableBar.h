#pragma once

#include "engine/animation/Tween.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <functional>

namespace UI::Core::Character {

// A bar that jumps to a new value while a paler one behind it catches up, and that can blink the part about to be lost.
class FillableBar : public Component {
public:
    // Keeps the flash bar at rest from showing round the end of the fill.
    static constexpr float FlashInset = 0.01F;

    void Describe(Fields& fields) override;

    void Initialize(int currentAmount, int maxAmount);

    void SetFill(Ref<RectTransform> rect, float fraction) const;
    void SetCurrentAmountText(int amount);
    void SetColor(Color color) { rectFillImage->SetColor(color); }

    void SetPending(int maxAmount, int pendingAmount);
    void ResetPending();

    Task<> TweenAmount(int currentAmount, int targetAmount, int maxAmount, std::function<void()> preBarFlashAction,
                       CancellationToken skipToken);

private:
    Ref<RectTransform> rectFill;
    Ref<Image> rectFillImage;
    Ref<RectTransform> rectFillFlash;
    Ref<Image> imgPending;
    Ref<Label> textAmount;
    float flashDelay = 0;
    float flashDuration = 0;

    float defaultWidth = 0;
    Tween pendingBlink;
};

} // namespace UI::Core::Character
