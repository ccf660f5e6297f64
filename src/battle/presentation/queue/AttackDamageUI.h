#pragma once

#include "battle/presentation/queue/AbilityUI.h"
#include "engine/animation/Tween.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/services/audio/AudioManager.h"
#include "foundation/services/audio/AudioReference.h"

namespace UI::Core::Abilities {

// The counter that ticks up, or down, to a turn's damage.
class AttackDamageUI : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

    bool IsLeft() const { return alignment == AbilityAlignment::Left; }
    Vec2 TweenDir() const { return {IsLeft() ? -1 : 1, 0}; }

    // The slow count dwells on every point, for a player who is still learning where they come from.
    Task<> SetAmount(int newAmount, bool fast, CancellationToken skipToken);

    void Reset();

protected:
    void OnCreate() override;

private:
    void Appear(const CancellationToken& skipToken);

    Ref<Label> textAmount;
    Ref<RectTransform> rectAmount;
    Ref<Label> descriptionTxf;
    Ref<Image> bgImage;
    AudioReference* countSfx = nullptr;
    float fastCountInterval = 0;
    float countInterval = 0;
    Vec2 punchOffset{0};
    Vec2 endPunchOffset{0};
    float endPunchDuration = 0;
    AbilityAlignment alignment = AbilityAlignment::Right;

    AudioManager* audioManager = nullptr;
    Tween appearTween;
    int currentAmount = 0;
};

} // namespace UI::Core::Abilities
