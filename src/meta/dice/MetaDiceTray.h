#pragma once

#include "engine/animation/Sequence.h"
#include "engine/di/SignalBus.h"
#include "engine/render/WorldText.h"
#include "meta/dice/MetaDraggableDie.h"
#include "meta/screens/TownUI.h"

#include <deque>

namespace Meta {

// The row of dice in front of the camera. Those that do not fit wait their turn behind a counter.
class MetaDiceTray : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

    // Turns the dice that were won into village dice, one at a time.
    Task<> CreateNewDice();
    void CreateExistingDice();
    void Set();
    void Unset();

    // Saves a new die and shows it. Whatever pays for it belongs in one transaction with this.
    void StoreDie(const std::shared_ptr<MetaDie>& metaDie);
    // Shows a die that is saved already.
    void AddDie(std::shared_ptr<MetaDie> metaDie, bool animateIn);
    void RemoveDie(MetaDraggableDie& die, bool destroy);

    // Among those that are shown, in tray order.
    std::vector<MetaDraggableDie*> AllDiceOfType(DiceType type) const;
    MetaDraggableDie* FirstDieOfType(DiceType type) const;

    void UpdateExtraDiceCounter(bool instant);
    void UpdateTrayVisibility(bool forceRun, bool instant);

private:
    struct ShownDie {
        Ref<MetaDraggableDie> die;
        std::array<Subscription, 3> subscriptions;
    };

    void OnUpdate() override;

    void OnDieAllocated(MetaDraggableDie& die);
    Vec3 PositionOf(std::size_t index) const;

    PlayerInventoryDiceCollection* diceCollection = nullptr;
    float diceAddDelay = 0;
    float spacingDice = 1;
    int maxDice = 5;
    Ref<SpriteRenderer> _diceTray;
    Ref<SpriteRenderer> _extraDiceBackground;
    Ref<WorldText> _extraDiceCount;
    Ref<SpriteRenderer> _extraDiceCountIcon;
    float _fadeTime = 1;
    float _diceTrayAlpha = 0.33F;
    AudioReference* diceAppearSound = nullptr;
    Ref<UI::Meta::TownUI> _townUI;

    SignalBus* signalBus = nullptr;
    AudioManager* audioManager = nullptr;
    RuntimeDiceArray* runtimeDiceArray = nullptr;
    MetaDraggableDie::Factory* diceFactory = nullptr;

    std::vector<ShownDie> metaDiceList;
    std::deque<std::shared_ptr<MetaDie>> extraDice;
    bool _visible = false;
    Tween counterFade;
};

} // namespace Meta
