#pragma once

#include "battle/presentation/UIFloatingText.h"
#include "engine/ui/Label.h"
#include "foundation/data/buildings/ScriptableBuilding.h"
#include "foundation/services/audio/AudioReference.h"
#include "meta/forms/UIMetaForm.h"

class SignalBus;

namespace UI::Meta {

// A dialog about one building, with what all of them need to sell an upgrade or to refuse one.
class UIBuildingFormBase : public UIMetaForm {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

    // Null on a form that has none.
    Button* UpgradeButton() const { return upgradeButton.Get(); }

protected:
    static constexpr std::string_view FullyUpgraded = "Fully Upgraded";
    static constexpr std::string_view NotEnoughResources = "Not enough resources";

    // A stat, and in green what the next level adds to it.
    static std::string StatText(int value, int gain);
    static void Pay(const std::vector<UpgradeRequirement>& costs);

    // An index beyond either end gives the stage at that end.
    const BuildingStage& Stage(int index) const;
    // Starts the building's next stage and closes the form, or tells the player why not.
    bool StartUpgrade();
    void Refuse(std::string_view reason) const;
    void PlaySound(const AudioReference* sound) const;

    ScriptableBuilding* building = nullptr;
    SignalBus* signalBus = nullptr;
    Core::Abilities::UIFloatingText::Factory* floatingTextFactory = nullptr;

private:
    Ref<Button> upgradeButton;
    AudioReference* refusalSfx = nullptr;
    AudioManager* audioManager = nullptr;
};

} // namespace UI::Meta
