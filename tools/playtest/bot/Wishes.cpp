/*
 * Decides what to buy in the village and what to save for. AllWishes gathers what is on offer now,
 * Price puts it in order, and MakePlan walks the list from cheap to dear, reserving resources as
 * it goes. The result is at most one purchase and a list of shortages. Nothing is changed here, so
 * the same state of the game gives the same wishes again.
 */
#include "playtest/bot/Wishes.h"

#include "foundation/data/hero/HeroInventoryItemObject.h"
#include "foundation/data/hero/PlayerInventory.h"
#include "foundation/data/hero/Spells.h"
#include "foundation/data/hero/WeaponInventoryItemObject.h"
#include "foundation/data/inventory/InventoryCollections.h"
#include "meta/forms/UICastleMainForm.h"
#include "meta/spells/UIWizardSpellForm.h"
#include "playtest/bot/Hands.h"

namespace {

// The best first. The others are never bought.
constexpr std::array<std::string_view, 7> FavouriteSpells{"Cleave", "Berserk",   "Bloodlust", "Regeneration",
                                                          "Frost",  "Stoneskin", "Fireball"};

// The list must hold a building with such a main form, for the search result is dereferenced as it
// is.
template <class Form>
ScriptableBuilding* BuildingWith(const std::vector<ScriptableBuilding*>& buildings) {
    return *std::ranges::find_if(buildings, [](const ScriptableBuilding* building) {
        return dynamic_cast<Form*>(building->MainForm().Get()) != nullptr;
    });
}

// The next step towards having the best spells on offer equipped.
std::optional<Wish> SpellWish(ScriptableBuilding* tower) {
    const SpellInventoryObjectCollection& book = *Hands::Read<PlayerInventory>().SpellCollection();
    // A smaller rank is better. A spell that is not in the list gets the end, which is worse than
    // all listed ones, so it can never be wanted but is the first to be replaced.
    const auto rank = [](const SpellInventoryItemObjectBase* spell) {
        return std::ranges::find(FavouriteSpells, spell->AssetName());
    };
    std::vector<SpellInventoryItemObjectBase*> equipped;
    SpellInventoryItemObjectBase* wanted = nullptr;
    for (SpellInventoryItemObjectBase* spell : book.Spells()) {
        if (spell->IsActive()) {
            equipped.push_back(spell);
        } else if (spell->MageTowerLevel() <= tower->Level() &&
                   rank(spell) < (wanted != nullptr ? rank(wanted) : FavouriteSpells.end())) {
            wanted = spell;
        }
    }
    if (wanted == nullptr || tower->InProgress()) {
        return std::nullopt;
    }
    // The costs stay empty unless the spell must be unlocked, so changing what is equipped has a
    // price of 0 and is put first.
    Wish wish{Wish::Kind::Spell, tower, {}, wanted};
    const bool isFull = std::ssize(equipped) >= book.ActiveSpellLimit();
    SpellInventoryItemObjectBase* worst = isFull ? std::ranges::max(equipped, {}, rank) : nullptr;
    // With two slots holding Cleave and Frost, an available Berserk beats Frost, so the wish
    // stands. With Cleave and Berserk equipped, Frost would be no gain and nothing is wished for.
    if (isFull && rank(worst) < rank(wanted)) {
        return std::nullopt;
    }
    if (!wanted->IsUnlocked()) {
        wish.costs = {wanted->UnlockCost()};
    } else if (isFull) {
        // Swapping takes two wishes: this one names the card of the spell to give up, and once
        // that is no longer active, the next plan names the wanted one.
        wish.spell = worst;
    }
    return wish;
}

std::vector<Wish> AllWishes(const std::vector<ScriptableBuilding*>& buildings) {
    const auto& inventory = Hands::Read<PlayerInventory>();
    std::vector<Wish> wishes;
    for (ScriptableBuilding* building : buildings) {
        if (building->FillsRequirements() && !building->InProgress()) {
            wishes.push_back({Wish::Kind::Building, building, building->Costs()});
        }
    }
    // The limit is checked before NextLevel is asked for its costs.
    if (const auto* hero = inventory.CurrentHero(); hero->HasRequiredExperience() && !hero->HasMaxAmount()) {
        wishes.push_back({Wish::Kind::Level, BuildingWith<UI::Meta::UICastleMainForm>(buildings),
                          hero->NextLevel()->UpgradeCosts()});
    }
    if (const auto* weapon = inventory.CurrentWeapon(); weapon->HasRequiredBuildingAmount()) {
        wishes.push_back({Wish::Kind::Level, weapon->Armory(), weapon->NextLevel()->UpgradeCosts()});
    }
    if (const std::optional<Wish> spell = SpellWish(BuildingWith<UI::Meta::UIWizardSpellForm>(buildings))) {
        wishes.push_back(*spell);
    }
    return wishes;
}

// Units of all resources count alike. A cost of 50 wood and 50 stone is 100, or 80 at a building
// that produces something, which then goes ahead of a plain wish for 90.
float Price(const Wish& wish) {
    constexpr float ProducerDiscount = 0.8F;
    int total = 0;
    for (const UpgradeRequirement& cost : wish.costs) {
        total += cost.Amount();
    }
    return static_cast<float>(total) * (wish.building->ResourceProduction() != nullptr ? ProducerDiscount : 1);
}

} // namespace

Plan MakePlan(const std::vector<ScriptableBuilding*>& buildings) {
    std::vector<Wish> wishes = AllWishes(buildings);
    std::ranges::sort(wishes, {}, Price);

    Plan plan;
    std::map<const PlayerInventoryItemObject*, int> reserved;
    for (const Wish& wish : wishes) {
        const std::size_t earlierShortages = plan.shortages.size();
        for (const UpgradeRequirement& cost : wish.costs) {
            // Reserves even for wishes that cannot be paid yet. With 50 wood and 200 stone, a wish
            // for 80 wood falls short. The next, for 20 wood and 70 stone, brings wood to 100 and
            // falls short too, though it could be paid alone. A third for 100 stone brings stone
            // to 170 and is bought.
            if ((reserved[cost.ItemObject()] += cost.Amount()) > cost.ItemObject()->Amount()) {
                plan.shortages.push_back(cost.ItemObject());
            }
        }
        // The loop goes on after a purchase is found, so that the shortages cover the later wishes
        // as well.
        if (!plan.purchase && plan.shortages.size() == earlierShortages) {
            plan.purchase = wish;
        }
    }
    return plan;
}
