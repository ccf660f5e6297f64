#pragma once

#include "engine/animation/ParticleEmitter.h"
#include "engine/animation/Tween.h"
#include "meta/forms/SignaledBuildingForm.h"

namespace UI::Meta {

// Trains the hero: experience and gold buy a level, up to the level of the castle.
class UICastleMainForm : public SignaledBuildingForm<CastleMainFormSignal> {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

private:
    void OnCreate() override;
    void UpdateUI(bool justLeveled) override;
    void UpdateLevelHeader() override {}
    void UpdateStatDescription() override {}

    // Fills the bar; the upgrade button waits for it.
    void UpdateExperience();
    void ShowExperience(int target, float progress) const;
    void TryUpgrade();
    bool AtLastLevel() const;
    std::string CastleRequirement() const;

    Ref<Image> heroImage;
    Ref<Label> heroName;
    Ref<Label> heroLevel;
    Ref<RectTransform> xpFillParent;
    Ref<RectTransform> xpFill;
    Ref<Label> xpTxf;
    Ref<SceneObject> shinyXpParticles;
    Ref<Label> maxHealthTxf;
    Ref<Label> strenghTxf;
    Ref<Label> armorTxf;
    Ref<Label> upgradeCostTxf;
    Ref<Button> changeHeroButton;
    Ref<SceneObject> shinyUpgradeButton;
    Ref<ParticleEmitter> celebrationParticles;
    AudioReference* upgradeHeroSfx = nullptr;

    PlayerInventory* playerInventory = nullptr;
    Tween xpTween;
    bool fullyOpen = false;
};

} // namespace UI::Meta
