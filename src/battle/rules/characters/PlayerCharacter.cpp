/*
 * Builds the hero from the inventory and keeps that state in step with the game's signals.
 * ResetCharacter is the centre: it runs at construction and on each PlayGameSignal, and renews
 * health, abilities, borrowed dice, mana and passives. Borrowed dice live both in memory and in
 * the preferences, so that they survive a restart, until a victory or the hero's death gives them
 * up. The hero's turn ends in a signal that carries the roll, not in a blow struck here.
 */
#include "battle/rules/characters/PlayerCharacter.h"

#include "battle/rules/abilities/DiceAbility.h"
#include "battle/rules/abilities/OverallAbilityResult.h"
#include "battle/rules/abilities/RollScript.h"
#include "battle/rules/characters/AbilityHandler.h"
#include "battle/rules/characters/HealthHandler.h"
#include "battle/rules/characters/ManaHandler.h"
#include "battle/rules/passives/PassiveEffectHandler.h"
#include "battle/rules/passives/PassiveEffects.h"
#include "engine/content/Content.h"
#include "engine/preferences/Preferences.h"
#include "foundation/data/hero/HeroInventoryItemObject.h"
#include "foundation/data/hero/PlayerInventory.h"
#include "foundation/data/inventory/InventoryCollections.h"
#include "foundation/data/inventory/InventoryItems.h"
#include "foundation/data/progress/TutorialState.h"
#include "world/events/ABattleEventData.h"
#include "world/events/BattleEventData.h"

#include <algorithm>
#include <sstream>

namespace Game::Core {

namespace {

// Holds the names of the dice, one a line.
constexpr std::string_view BorrowedDiceKey = "BorrowedDice";

std::vector<Ability*> LoadBorrowedDice() {
    std::vector<Ability*> dice;
    // Each name ends with a line break, so two dice are stored as two lines and the last break
    // yields no empty name. A name that matches no known die is skipped.
    std::istringstream names{std::string(Engine::Service<Preferences>().GetString(BorrowedDiceKey))};
    for (std::string name; std::getline(names, name);) {
        const std::vector<DiceAbility*> known = Content::Get().LoadAll<DiceAbility>();
        if (const auto die = std::ranges::find(known, name, &DiceAbility::AssetName); die != known.end()) {
            dice.push_back(*die);
        }
    }
    return dice;
}

} // namespace

void PlayerCharacter::Construct(Container& container) {
    // Comes first because it injects the signal bus that the listeners below need.
    AbstractCharacter::Construct(container);
    container.Inject(playerInventory, tutorialState);
    ManaHandler() = ::ManaHandler(playerInventory->MaxMana(), playerInventory->InitMana());
    // Has to precede ResetCharacter, which puts these dice into the weapon.
    borrowedDice = LoadBorrowedDice();
    ResetCharacter();

    Listen(playerInventory->ArmorItem()->onAmountUpdated, &PlayerCharacter::UpdateArmor);
    for (PlayerPassiveInventoryItemObject* passive : playerInventory->PassiveCollection()->Passives()) {
        // Passives already owned were applied by ResetCharacter just above. Only those at 0 are
        // listened to, so that one gained later takes effect without a reset.
        if (passive->Amount() == 0) {
            Listen(passive->onAmountUpdated,
                   [this, passive] { PassiveEffectHandler().ApplyEffect(passive->Effect()); });
        }
    }
    Listen(signalBus->On<EventStartedSignal>(), &PlayerCharacter::OnEventStarted);
    Listen(signalBus->On<EventFinishedSignal>(), &PlayerCharacter::OnEventFinished);
    Listen(signalBus->On<PlayGameSignal>(), &PlayerCharacter::ResetCharacter);
    Listen(signalBus->On<EventVictorySignal>(), &PlayerCharacter::ReturnBorrowedDice);
    Listen(signalBus->On<CharacterDiedSignal>(), [this](const CharacterDiedSignal& signal) {
        // The signal is fired for enemies as well, and their deaths must not cost the hero the
        // dice.
        if (signal.Character.Get() == this) {
            ReturnBorrowedDice();
        }
    });
}

int PlayerCharacter::Armor() const {
    return playerInventory->Armor() + PassiveEffectHandler().Armor();
}

int PlayerCharacter::WeaponStrength() const {
    return playerInventory->WeaponStrength() + PassiveEffectHandler().WeaponStrength();
}

std::vector<PassiveEffect*> PlayerCharacter::Effects() const {
    std::vector<PassiveEffect*> effects;
    for (const PlayerPassiveInventoryItemObject* passive : playerInventory->PassiveCollection()->Passives()) {
        // Owning several of one passive still adds its effect once.
        if (passive->Amount() > 0) {
            effects.push_back(passive->Effect());
        }
    }
    return effects;
}

void PlayerCharacter::ResetCharacter() {
    // Stops a death or passive effects that are still running before the state under them is
    // replaced.
    LeaveBattle();
    if (const HeroInventoryItemObject* hero = playerInventory->CurrentHero()) {
        SetName(hero->DisplayName());
    }
    // Even a save that leaves the hero without levels must not send out one who is dead already.
    HealthHandler() = ::HealthHandler(std::max(1, playerInventory->MaxHealth()));
    AbilityHandler() = ::AbilityHandler(playerInventory->Abilities());
    // Needed on each reset, because the ability handler was just rebuilt from the inventory, which
    // does not hold the borrowed dice.
    for (Ability* die : borrowedDice) {
        AddDie(*die);
    }
    // Powers that were switched on when the last battle was left are not owed in the next.
    ManaHandler().SetPendingManaCost(0);
    // Comes after the pending cost is cleared, so the hero may spend the full starting amount.
    ManaHandler().SetMana(playerInventory->InitMana());
    RollScript().ClearCurrentRoll();
    ResetPassives(Effects());
}

int PlayerCharacter::DiceCount() {
    const auto isDie = [](const ActiveAbility& one) { return dynamic_cast<DiceAbility*>(one.Ability()) != nullptr; };
    // Counts the dice in the weapon only, leaving out its other sub-abilities. Without a weapon
    // the count is 0.
    return Weapon() != nullptr ? static_cast<int>(std::ranges::count_if(Weapon()->ActiveSubAbilities(), isDie)) : 0;
}

void PlayerCharacter::BorrowDie(Ability& die) {
    // The die is remembered and saved even if the weapon has no room for it now, so that a later
    // reset can try again.
    borrowedDice.push_back(&die);
    AddDie(die);
    auto& preferences = Engine::Service<Preferences>();
    // Adds a line to what is stored, so the order of borrowing is kept for LoadBorrowedDice.
    preferences.SetString(BorrowedDiceKey,
                          std::string(preferences.GetString(BorrowedDiceKey)) + die.AssetName() + '\n');
    preferences.Save();
}

// They stay in the weapon until the hero next sets out.
void PlayerCharacter::ReturnBorrowedDice() {
    // Empties the list and tests what it held in one step. A second call, or one with nothing
    // borrowed, leaves the preferences alone.
    if (!std::exchange(borrowedDice, {}).empty()) {
        Engine::Service<Preferences>().Delete(BorrowedDiceKey);
        Engine::Service<Preferences>().Save();
    }
}

// The first composite among the abilities counts as the weapon, so their order in the inventory
// decides. Callers must expect null.
ActiveCompositeAbility* PlayerCharacter::Weapon() {
    for (const auto& ability : AbilityHandler().Abilities()) {
        if (auto* composite = dynamic_cast<ActiveCompositeAbility*>(ability.get())) {
            return composite;
        }
    }
    return nullptr;
}

void PlayerCharacter::AddDie(Ability& die) {
    // The weapon may have grown since the die was borrowed.
    if (ActiveCompositeAbility* weapon = Weapon(); weapon != nullptr && DiceCount() < MaxDice) {
        // Goes in at the front, so the die borrowed last comes first: A and then B give B, A. A
        // reset adds them in the same order and ends with the same result.
        weapon->ActiveSubAbilities().emplace(weapon->ActiveSubAbilities().begin(), die);
    }
}

Task<> PlayerCharacter::StartTurn() {
    // Until the first victory of the tutorial, turns bring back neither mana nor health.
    if (tutorialState->IsComplete(ETutorialStep::FirstVictory)) {
        Regenerate(playerInventory->ManaPerTurn(), playerInventory->HealthPerTurn());
    }
    return {};
}

Task<> PlayerCharacter::UseAbilityResult(std::shared_ptr<OverallAbilityResult> result,
                                         CancellationToken /*skipToken*/) {
    // The roll is announced a frame later, and the scripted roll is read only then.
    co_await NextFrame();
    signalBus->Fire(PlayerRolledSignal{.ScriptedRoll = RollScript().CurrentScriptedRoll(), .Roll = result});
}

void PlayerCharacter::InitializeTopOfPlayer(const Component& topOfPlayer) {
    topOfWorldPlayer = &topOfPlayer.GetTransform();
    // Hands out the transform that was just stored, so listeners need not ask for it.
    onTopOfPlayerInitilized.Raise(*this, *topOfWorldPlayer);
}

void PlayerCharacter::OnEventStarted(const EventStartedSignal& signal) {
    const auto* battle = dynamic_cast<const ABattleEventData*>(signal.EventData.Get());
    if (const auto* waves = dynamic_cast<const SequencedBattleEventData*>(battle)) {
        // A sequence of battles takes its dice script from the battle it is at. That may be null,
        // as may an event that is no battle, hence the check below.
        battle = waves->CurrentEvent();
    }
    if (battle != nullptr) {
        RollScript().SetDiceRollScript(battle->TypedMapEvent()->PlayerDiceScript());
    }
}

void PlayerCharacter::OnEventFinished(const EventFinishedSignal& signal) {
    if (dynamic_cast<const ABattleEventData*>(signal.EventData.Get()) != nullptr) {
        Regenerate(playerInventory->ManaPerBattle(), playerInventory->HealthPerBattle());
    }
}

void PlayerCharacter::Regenerate(int mana, int health) {
    ManaHandler().AddMana(mana);
    // Regeneration must not raise the dead, and at full health it is skipped so that no event is
    // raised for a change of 0. Near the top SetHealth caps it: 19 of 20 with 3 to regain ends at
    // 20.
    if (HealthHandler().IsAlive() && HealthHandler().CurrentHealth() < HealthHandler().MaxHealth()) {
        HealthHandler().SetHealth({.Difference = health});
    }
}

} // namespace Game::Core
