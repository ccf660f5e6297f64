/*
 * Plays the village one small step at a time. PlayVillageMove builds a fresh Visit, which lists
 * the buildings, gets a plan from MakePlan and follows the first rule that applies. Nothing is
 * remembered between moves: a purchase that takes several taps goes on because the next move reads
 * the screen again and heads for the same goal. Forms, buttons and dice are reached through the
 * MetaGuideHandler of the active scene, so a move may only be asked for while that scene has one.
 */
#include "playtest/bot/VillageTactics.h"

#include "engine/services/RemoteSettings.h"
#include "foundation/data/dice/MetaDie.h"
#include "foundation/data/inventory/InventoryItems.h"
#include "meta/dice/MetaDiceTray.h"
#include "meta/flyby/UIFlyByHelper.h"
#include "meta/forms/UISkipUpgradeForm.h"
#include "meta/guides/MetaGuideHandler.h"
#include "meta/hud/QuestButton.h"
#include "meta/hud/UIMetaMapForm.h"
#include "meta/overlays/UIBuildingsForm.h"
#include "meta/settings/UIGameOverForm.h"
#include "meta/spells/UIWizardSpellForm.h"
#include "playtest/bot/Hands.h"
#include "playtest/bot/Wishes.h"

using namespace Hands;
using namespace UI::Meta;

namespace {

// Looks at the direct children of the scene's root and no deeper, and returns null if none of them
// carries a T.
template <class T>
T* TopLevel() {
    for (const Transform* top : SceneManager::Get().ActiveScene()->Root().Children()) {
        if (T* found = top->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

class Visit {
public:
    explicit Visit(Playtest& game) : game(game), village(*TopLevel<MetaGuideHandler>()) {
        for (const auto& overlay : village.BuildingsForm().Buildings()) {
            buildings.push_back(overlay->Building());
        }
    }

    // The order is the priority. A free finish and a purchase come before CloseForms, because Use
    // decides for itself which form may stay open. The last condition stops at the first step that
    // applies: after closing a form, or while icons still fly, the move ends there, and no die is
    // spent and no quest begun.
    void Play() {
        const Plan plan = MakePlan(buildings);
        if (const auto building = std::ranges::find_if(buildings, IsFreeToFinish); building != buildings.end()) {
            Use(**building, &village.SkipUpgradeForm(), RingOf(**building).SkipUpgradeButton(),
                village.SkipUpgradeForm().FreeButton());
        } else if (plan.purchase) {
            Buy(*plan.purchase);
        } else if (!CloseForms() && !AreIconsInFlight() && !SpendDie(plan)) {
            SetOff();
        }
    }

private:
    static bool IsFreeToFinish(const ScriptableBuilding* building) {
        const auto& settings = Engine::Service<RemoteSettings>();
        const TimeSpan free = std::chrono::minutes(settings.GetInt("freeMinutesTreshold")) +
                              std::chrono::seconds(settings.GetInt("freeSecondsTreshold"));
        // With settings of 5 minutes and 0 seconds, a building with 4:59 left is finished for
        // free, and one with exactly 5:00 left is not yet.
        return building->InProgress() && building->RemainingTime() < free;
    }

    // The cast is to a reference, so a building with another kind of action throws std::bad_cast
    // instead of giving null.
    UIUpgradeableBuildingActionBase& RingOf(const ScriptableBuilding& building) const {
        return dynamic_cast<UIUpgradeableBuildingActionBase&>(
            *village.BuildingsForm().GetBuildingUI(&building)->BuildingAction());
    }

    // Deals with one form per call. True means that a form was in the way and this move is used
    // up, whatever came of the press.
    bool CloseForms(const UIMetaForm* except = nullptr) {
        const UIMetaForm* form = VisibleForm<UIMetaForm>();
        if (form == nullptr || form == except) {
            return false;
        }
        Press(game, form->CloseButton());
        return true;
    }

    // One step on the way to pressing `goal` on a form that `opener` opens.
    void Use(const ScriptableBuilding& building, const UIMetaForm* form, const Selectable* opener,
             const Selectable* goal) {
        // From a closed ring the way takes three moves: tap the building to open its ring, press
        // `opener` in it, then press `goal` on the form. Any other form that is up is closed
        // first, at the cost of a further move.
        if (CloseForms(form)) {
            return;
        }
        if (form->IsVisible()) {
            Press(game, goal);
        } else if (!Press(game, opener) && !RingOf(building).IsActionOpen()) {
            // If another ring is open, this tap closes it.
            TapAt(game, *RingOf(building).FormToggle());
        }
    }

    void Buy(const Wish& wish) {
        const ScriptableBuilding& building = *wish.building;
        UIUpgradeableBuildingActionBase& ring = RingOf(building);
        // An unbuilt building is bought on its info form and a built one on its upgrade form.
        // Levels and spells are sold on the main form, whose button exists only on a ring of the
        // special kind.
        if (wish.kind == Wish::Kind::Building) {
            const bool isBuilt = building.Amount() > 0;
            const UIBuildingFormBase& form = *(isBuilt ? building.UpgradeForm() : building.InfoForm());
            Use(building, &form, isBuilt ? ring.UpgradeButton() : ring.BuildButton(), form.UpgradeButton());
            return;
        }
        const UIBuildingFormBase& form = *building.MainForm();
        Use(building, &form, dynamic_cast<UIUpgradeableSpecialActionBuilding&>(ring).MainButton(),
            wish.kind == Wish::Kind::Spell ? WayTo(wish.spell, form) : form.UpgradeButton());
    }

    // The spell's card, or the button that turns the page towards it.
    static const Selectable* WayTo(const SpellInventoryItemObjectBase* spell, const UIBuildingFormBase& form) {
        const auto& book = dynamic_cast<const UIWizardSpellForm&>(form);
        const Button* card = book.SpellToButton().at(spell).Get();
        // A card that is not active in the hierarchy is on another page. The left button is used
        // only when the right one cannot be pressed.
        if (card->Object().ActiveInHierarchy()) {
            return card;
        }
        return book.FlipRightButton()->Interactable() ? book.FlipRightButton() : book.FlipLeftButton();
    }

    bool SpendDie(const Plan& plan) {
        std::vector<ScriptableBuilding*> byNeed = buildings;
        // The key is the position in the shortages, so producers of what is lacking most urgently
        // come first. With shortages of stone and then wood, a quarry gets 0, a sawmill 1, and a
        // building whose product is not short gets the end, 2. If a resource is listed twice, its
        // first place counts.
        std::ranges::sort(byNeed, {}, [&plan](const ScriptableBuilding* building) {
            return std::ranges::find(plan.shortages, building->ResourceProduction());
        });
        for (const ScriptableBuilding* building : byNeed) {
            for (const DiceType type : {DiceType::Wood, DiceType::Stone, DiceType::Tool, DiceType::Gold}) {
                const MetaDraggableDie* die = village.DiceTray().FirstDieOfType(type);
                // The dice a building accepts are a bit mask, and each type is one or more bits of
                // it.
                const bool fits = (static_cast<int>(type) & static_cast<int>(building->AcceptableDice())) != 0;
                if (die != nullptr && fits && building->Amount() > 0 && !building->InProgress()) {
                    // Only the first match is tried. If DragTo returns false, Play goes on to
                    // SetOff.
                    return DragTo(game, *die, RingOf(*building));
                }
            }
        }
        return false;
    }

    // Takes two moves when the map is hidden: the first press shows it, and the next one is for
    // the quest button.
    void SetOff() {
        const UI::Forms::UIMetaMapForm& map = village.MapForm();
        const Selectable& button = map.IsVisible() ? *map.QuestButton() : *map.VisibilityButton();
        Press(game, &button);
    }

    Playtest& game;
    const MetaGuideHandler& village;
    std::vector<ScriptableBuilding*> buildings;
};

} // namespace

void PlayVillageMove(Playtest& game) {
    Visit(game).Play();
}

// Null is an expected answer here, since this is also asked outside a visit; a parent without
// children means that all icons have landed.
bool AreIconsInFlight() {
    const auto* parent = TopLevel<UI::Utilities::UIFlyByParent>();
    return parent != nullptr && !parent->GetTransform().Children().empty();
}
