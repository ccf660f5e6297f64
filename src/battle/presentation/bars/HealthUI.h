#pragma once

#include "battle/presentation/FollowTargetUI.h"
#include "battle/presentation/bars/FillableBar.h"
#include "battle/presentation/bars/PassiveEffectIndicator.h"
#include "battle/presentation/texts/ScrollingBattleText.h"
#include "battle/rules/characters/AbstractCharacter.h"
#include "battle/rules/characters/HealthHandler.h"
#include "battle/rules/characters/ManaHandler.h"
#include "battle/rules/characters/PlayerCharacter.h"
#include "battle/rules/passives/AppliedPassive.h"
#include "battle/rules/passives/PassiveEffectHandler.h"
#include "engine/async/Task.h"
#include "engine/core/Color.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Label.h"

#include <string>

namespace UI::Core::Character {

// A combatant's plate: name, health, armour and effects. The numbers of its wounds and cures rise from here too.
class HealthUI : public FollowTargetUI {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

    // Without a target the plate follows the top of the combatant's body, or else stays where it was authored.
    void SetCharacter(AbstractCharacter& value, Ref<Transform> followed, bool followBattleCharacter);

    // Null without a combatant.
    ::HealthHandler* HealthHandler() const { return character ? &character->HealthHandler() : nullptr; }
    ::ManaHandler* ManaHandler() const { return character ? &character->ManaHandler() : nullptr; }
    ::PassiveEffectHandler* PassiveEffectHandler() const {
        return character ? &character->PassiveEffectHandler() : nullptr;
    }

    void SetArmor(int armor);
    void SetCharacterName(const std::string& name) { textName->SetText(name); }
    void Refresh();

private:
    Task<> OnHealthChanged(HealthChange change);
    void OnEffectApplied(AppliedPassive& passive);
    Task<> OnEffectExpired();
    void PreviewDamage(int damage);
    void ShowChange(const HealthChange& change);
    void ShowText(const std::string& text, Color color = {}, const Sprite* background = nullptr);
    Task<> ShowTextAt(double delay, std::string text, Color color, const Sprite* background);

    Ref<Label> textName;
    Ref<FillableBar> healthFillableBar;
    Ref<FillableBar> manaFillableBar;
    Ref<RectTransform> rectContent;
    Vec2 punchOffset{0};
    float puchDuration = 0;
    Color normalDamageColor;
    Color criticalDamageColor;
    Color healingColor;
    Color manaColor;
    const Sprite* healSprite = nullptr;
    const Sprite* mitigateSprite = nullptr;
    const Sprite* manaSprite = nullptr;
    Ref<RectTransform> armorTransform;
    Ref<Label> armorText;
    Ref<RectTransform> passiveEffectParent;

    PassiveEffectIndicator::Factory* indicatorFactory = nullptr;
    ScrollingBattleText::Factory* scrollingTextFactory = nullptr;
    SignalBus* signalBus = nullptr;

    Ref<AbstractCharacter> character;
    int health = 0;
    // Game time at which the next rising text may start.
    double nextTextTime = 0;
};

// Binds a plate that is part of a form to the hero.
class UIHeroStatus : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

protected:
    void OnFirstFrame() override { healthUI->SetCharacter(*playerCharacter, nullptr, false); }

private:
    Ref<HealthUI> healthUI;
    PlayerCharacter* playerCharacter = nullptr;
};

} // namespace UI::Core::Character
