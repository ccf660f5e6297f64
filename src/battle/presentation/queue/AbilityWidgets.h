#pragma once

#include "battle/presentation/queue/AbilityUI.h"
#include "battle/rules/abilities/AbilityResult.h"
#include "battle/rules/abilities/OverallAbilityResult.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Content.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Label.h"

#include <memory>
#include <string>

namespace UI::Core::Abilities {

// A widget that says the same whatever the result.
class StaticAbilityUI : public AbilityUI {
public:
    Task<> SetResult(std::shared_ptr<OverallAbilityResult> overall, std::shared_ptr<AbilityResult> result,
                     CancellationToken skipToken) override;
};

// A number between two authored texts. The prefix carries the sign.
struct ModifierText {
    void Describe(Fields& fields);
    void Show(int amount) const;

    Ref<Label> amountTxf;
    std::string modifierPrefix;
    std::string modifierSuffix;
};

// A widget that shows the result's value.
class ModifierAbilityUI : public AbilityUI {
public:
    void Describe(Fields& fields) override;

    bool DisableIfZero() const { return disableIfZero; }

    void Initialize(AbilityResult& result, AbilityAlignment alignment, const CancellationToken& skipToken) override;
    Task<> SetResult(std::shared_ptr<OverallAbilityResult> overall, std::shared_ptr<AbilityResult> result,
                     CancellationToken skipToken) override;

private:
    ModifierText modifier;
    bool disableIfZero = false;
};

// Holds the widgets of a group's members, and plays them all at once.
class CompositeAbilityUI : public AbilityUI {
public:
    void Describe(Fields& fields) override;

    RectTransform& Content() const { return *content; }

    Task<> SetResult(std::shared_ptr<OverallAbilityResult> overall, std::shared_ptr<AbilityResult> result,
                     CancellationToken skipToken) override;

private:
    Ref<RectTransform> content;
};

// A group that also shows what its members add up to.
class AdditiveCompositeAbilityUI : public CompositeAbilityUI {
public:
    void Describe(Fields& fields) override;

    void Initialize(AbilityResult& result, AbilityAlignment alignment, const CancellationToken& skipToken) override;
    Task<> SetResult(std::shared_ptr<OverallAbilityResult> overall, std::shared_ptr<AbilityResult> result,
                     CancellationToken skipToken) override;

private:
    ModifierText modifier;
    std::string missText; // Stands in for a sum that a miss has spoilt.
};

// A caption between two widgets of a queue.
class AbilityQueueDividerUI : public Component {
public:
    void Describe(Fields& fields) override;

    void SetText(const std::string& text) { txf->SetText(text); }

private:
    Ref<Label> txf;
};

} // namespace UI::Core::Abilities
