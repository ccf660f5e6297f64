/*
 * Builds the chains of hand signals that lead the player through buildings, dialogs and the map. A
 * guide first checks whether its goal is already met or its ring is missing, and then returns null
 * instead of a chain. Otherwise it links steps, each with a callback that makes the signal and a
 * condition that ends it; the last step carries completeStep. RingGuide supplies the shared
 * opening steps. IsAchieved, Achieve and Prices work on the same items without any hand: they test
 * the goal, force it, or list what it costs.
 */
#include "meta/guides/ButtonGuides.h"

#include "foundation/data/buildings/ScriptableBuilding.h"
#include "foundation/data/hero/HeroInventoryItemObject.h"
#include "foundation/data/hero/Spells.h"
#include "foundation/data/hero/WeaponInventoryItemObject.h"
#include "meta/forms/UIBuildingFormBase.h"
#include "meta/forms/UISkipUpgradeForm.h"
#include "meta/guides/GuideTargets.h"
#include "meta/guides/MetaGuideHandler.h"
#include "meta/hud/QuestButton.h"
#include "meta/hud/UIMetaMapForm.h"
#include "meta/overlays/UIBuildingAction.h"
#include "meta/spells/UIWizardSpellForm.h"

namespace UI::Meta {

using namespace GuideTargets;

namespace {

// Null if the building has no action or one of another kind, so callers test the result before
// building steps on it.
template <class Ring = UIUpgradeableBuildingActionBase>
Ref<Ring> RingOf(const GuideContext& context, const ScriptableBuilding& building) {
    return dynamic_cast<Ring*>(ActionOf(context, building));
}

DisplayGuideHandSignal HandAtUpgradeButton(const Ref<UIBuildingFormBase>& form, std::function<bool()> done) {
    // Without a form the signal has no target but still carries its end condition.
    return HandAbove(form ? form->UpgradeButton() : nullptr, std::move(done));
}

// The last step of levelling the hero or the weapon in a building's main form.
GuideChain RaiseLevel(const GuideContext& context, GuideStep step, const ScriptableBuilding& building,
                      const PlayerInventoryItemObject& item, int level) {
    // The building and the item are captured by reference and must outlive the chain; callers pass
    // objects that their guide holds by pointer. The form is looked up inside the callback, not
    // while the chain is being built.
    return context.Hand(std::move(step), [&building, &item, level] {
        return HandAtUpgradeButton(building.MainForm(), [&item, level] { return item.Amount() >= level; });
    });
}

} // namespace

GuideChain CloseDialogGuide::GetLinkedGuideAction(const GuideContext& context, ETutorialStep /*completeStep*/) const {
    // The step is given None and completeStep is ignored, in line with CarriesStep returning
    // false. The form found by the callback is kept for the end condition, so the step waits for
    // that very form to close, even if another opens meanwhile.
    return context.Hand(OnlyStep(ETutorialStep::None), [context] {
        const Ref<UIBuildingFormBase> form = OpenBuildingForm(context);
        return HandBelow(form ? form->CloseButton() : nullptr, [form] { return !IsVisible(form); });
    });
}

GuideChain StartBattleGuide::GetLinkedGuideAction(const GuideContext& context, ETutorialStep completeStep) const {
    const Ref<Forms::UIMetaMapForm> map = &context.metaGuideHandler.MapForm();
    const auto openMap = [map] {
        // The map has no button yet in the first lesson, which may be resumed after the guide that opens it.
        if (!map->VisibilityButton()->Object().ActiveSelf()) {
            // Opening the map here also fulfils the condition that ends this step.
            map->SetVisibility(true, false);
        }
        DisplayGuideHandSignal signal = HandAbove(map->VisibilityButton(), [map] { return map->IsVisible(); });
        signal.RelativePlacement = RelativePlacement::Left;
        signal.Rotation = -90;
        return signal;
    };
    const auto setOff = [map] {
        // The quest button ceasing to be interactable is taken as the sign that the player has set
        // off.
        return HandAbove(map->QuestButton(), [map] { return !map->QuestButton()->Interactable(); });
    };
    // Only the second step is given completeStep, so merely opening the map does not complete the
    // lesson.
    return context.Hand(FirstStep(""), openMap)->ThenDo(LastStep("", completeStep), setOff, context.signalBus);
}

GuideChain RingGuide::OpenRing(const GuideContext& context, const ScriptableBuilding& building, std::string_view label,
                               const std::function<bool()>& needless) const {
    const Ref<UIUpgradeableBuildingActionBase> ring = RingOf(context, building);
    if (!ring) {
        return nullptr;
    }
    return context.Hand(FirstStep(label), [context, ring, needless] {
        CloseRings(context, ring.Get());
        // An empty function throws when called, hence the test of needless before its use. The
        // callbacks hold their own copy of it, so a caller may pass a temporary, as the default
        // argument does.
        return HandAbove(ring->FormToggle(),
                         [ring, needless] { return ring->FormToggle()->IsOn() || (needless && needless()); });
    });
}

GuideChain RingGuide::OpenMainForm(const GuideContext& context, const ScriptableBuilding& building,
                                   std::string_view label) const {
    // This asks for a narrower kind of ring than OpenRing does, since only that kind is used here
    // for its main button. The chain ends with a middle step; the caller has to append the last
    // one.
    const auto ring = RingOf<UIUpgradeableSpecialActionBuilding>(context, building);
    if (!ring) {
        return nullptr;
    }
    return OpenRing(context, building, label)
        ->ThenDo(
            MiddleStep("Press main button"),
            [ring, &building] {
                return HandAbove(ring->MainButton(), [&building] { return IsVisible(building.MainForm()); });
            },
            context.signalBus);
}

void ScriptableLevelHeroGuide::Describe(Fields& fields) {
    RingGuide::Describe(fields);
    fields.Required("castle", castle);
    fields.Required("hero", hero);
    fields.Required("level", level);
}

GuideChain ScriptableLevelHeroGuide::GetLinkedGuideAction(const GuideContext& context,
                                                          ETutorialStep completeStep) const {
    // With level 3, a hero at 2 gets the whole chain of castle, main button and upgrade button,
    // while a hero at 3 gets null.
    const GuideChain open = hero->Amount() < level ? OpenMainForm(context, *castle, "Press castle") : nullptr;
    if (!open) {
        return nullptr;
    }
    return open->ThenDo(
        RaiseLevel(context, LastStep("Press upgrade hero button", completeStep), *castle, *hero, level));
}

bool ScriptableLevelHeroGuide::IsAchieved() const {
    return hero->Amount() >= level;
}

void ScriptableLevelHeroGuide::Achieve() const {
    // The maximum keeps a hero who is already further on: with level 3, one at 1 rises to 3 and
    // one at 5 stays at 5.
    hero->SetAmount(std::max(hero->Amount(), level));
}

std::vector<GuidedPrice> ScriptableLevelHeroGuide::Prices(const GuideContext& /*context*/) const {
    return hero->Amount() < level ? HeroPrices(*hero, true) : std::vector<GuidedPrice>{};
}

void ScriptableUpgradeWeaponGuide::Describe(Fields& fields) {
    RingGuide::Describe(fields);
    fields.Required("armory", armory);
    fields.Required("weapon", weapon);
    fields.Required("level", level);
}

GuideChain ScriptableUpgradeWeaponGuide::GetLinkedGuideAction(const GuideContext& context,
                                                              ETutorialStep completeStep) const {
    // Follows the same path as the hero's guide, through the armory's main form, and is null on
    // the same terms.
    const GuideChain open = weapon->Amount() < level ? OpenMainForm(context, *armory, "Press armory") : nullptr;
    if (!open) {
        return nullptr;
    }
    return open->ThenDo(
        RaiseLevel(context, LastStep("Press upgrade weapon button", completeStep), *armory, *weapon, level));
}

bool ScriptableUpgradeWeaponGuide::IsAchieved() const {
    return weapon->Amount() >= level;
}

void ScriptableUpgradeWeaponGuide::Achieve() const {
    weapon->SetAmount(std::max(weapon->Amount(), level));
}

std::vector<GuidedPrice> ScriptableUpgradeWeaponGuide::Prices(const GuideContext& /*context*/) const {
    // Only the upgrade to the next level is priced, even if the goal lies several levels ahead.
    // NextLevel is read just while the weapon is below the goal, so the goal must be a level the
    // weapon can reach.
    return weapon->Amount() < level ? PricesOf(weapon->NextLevel()->UpgradeCosts()) : std::vector<GuidedPrice>{};
}

void ScriptableUnlockSpellGuide::Describe(Fields& fields) {
    RingGuide::Describe(fields);
    fields.Required("mageTower", mageTower);
    fields.Required("spell", spell);
}

GuideChain ScriptableUnlockSpellGuide::GetLinkedGuideAction(const GuideContext& context,
                                                            ETutorialStep completeStep) const {
    const GuideChain open = spell->Amount() != 1 ? OpenMainForm(context, *mageTower, "Press mage tower") : nullptr;
    if (!open) {
        return nullptr;
    }
    // The card is looked up while the chain is built, before the player opens the form, so the
    // form's button map has to be filled by then. If the main form is of another kind or does not
    // list the spell, the card stays empty and the hand has no target.
    Ref<Button> card;
    if (const auto* book = dynamic_cast<UIWizardSpellForm*>(mageTower->MainForm().Get());
        book != nullptr && book->SpellToButton().contains(spell)) {
        card = book->SpellToButton().at(spell);
    }
    return open->ThenDo(
        LastStep("Press spell card", completeStep),
        [this, card] { return HandAbove(card.Get(), [this] { return spell->IsUnlocked() && spell->IsActive(); }); },
        context.signalBus);
}

bool ScriptableUnlockSpellGuide::IsAchieved() const {
    // The player may take the spell off again, but never unlearns it.
    return spell->IsUnlocked();
}

void ScriptableUnlockSpellGuide::Achieve() const {
    // Only the unlocking is forced, which is all that IsAchieved tests; the spell is not made
    // active.
    spell->SetIsUnlocked(true);
}

std::vector<GuidedPrice> ScriptableUnlockSpellGuide::Prices(const GuideContext& /*context*/) const {
    return spell->IsUnlocked() ? std::vector<GuidedPrice>{} : PricesOf({spell->UnlockCost()});
}

void ScriptableSkipGuide::Describe(Fields& fields) {
    RingGuide::Describe(fields);
    fields.Required("building", building);
    fields.Required("level", level);
}

GuideChain ScriptableSkipGuide::GetLinkedGuideAction(const GuideContext& context, ETutorialStep completeStep) const {
    // Shared by all three steps. It reads Level, not Amount as the upgrade guide does, because
    // here the upgrade has to be finished rather than just started.
    const auto finished = [this] { return building->Level() >= level; };
    const GuideChain open =
        building->Level() < level ? OpenRing(context, *building, "Press building", finished) : nullptr;
    if (!open) {
        return nullptr;
    }
    const Ref<UISkipUpgradeForm> form = &context.metaGuideHandler.SkipUpgradeForm();
    // The ring needs no test here: OpenRing made the same lookup and would have returned null
    // without one.
    const auto openForm = [ring = RingOf(context, *building), form, finished] {
        return HandBelow(ring->SkipUpgradeButton(), [form, finished] { return finished() || form->IsVisible(); });
    };
    const auto skip = [form, finished] {
        DisplayGuideHandSignal signal = HandBelow(form->FreeButton(), finished);
        signal.Offset = {0, -25};
        signal.Mirror = true;
        // It stands in the free button's place when the remote settings give no free minutes.
        signal.AdditionalTargets = {&form->AdButton()->GetTransform()};
        return signal;
    };
    // The order follows the screen: the ring reveals the skip button, that button opens the
    // dialog, and the dialog holds the free button.
    return open->ThenDo(MiddleStep("Press skip button"), openForm, context.signalBus)
        ->ThenDo(LastStep("Press free button in dialog", completeStep), skip, context.signalBus);
}

bool ScriptableSkipGuide::IsAchieved() const {
    return building->Level() >= level;
}

void ScriptableSkipGuide::Achieve() const {
    // The test is on Level, so a building whose Amount is already there still has its remaining
    // time skipped. With goal 2, Amount 2 and Level 1, the amount stays 2 and only the wait is
    // removed.
    if (building->Level() < level) {
        building->SetAmount(std::max(building->Amount(), level));
        building->SkipUpgradeTime();
    }
}

void ScriptableUpgradeBuildingGuide::Describe(Fields& fields) {
    RingGuide::Describe(fields);
    fields.Required("building", building);
    fields.Required("level", level);
    fields.Optional("completeIfNotAfforable", completeIfNotAfforable);
    fields.Optional("completeEarly", completeEarly);
}

GuideChain ScriptableUpgradeBuildingGuide::GetLinkedGuideAction(const GuideContext& context,
                                                                ETutorialStep completeStep) const {
    const Ref<UIUpgradeableBuildingActionBase> ring = RingOf(context, *building);
    // An unaffordable upgrade yields null only when both flags are set. With
    // completeIfNotAfforable alone the chain is still built, and IsDone ends its last step while
    // the price cannot be paid.
    if (!ring || building->Amount() >= level ||
        (completeIfNotAfforable && completeEarly && !building->CanAffordUpgrade())) {
        return nullptr;
    }
    const auto done = [this] { return IsDone(); };

    // Something that stands already is upgraded through its ring; an amount of 0 means
    // construction, which goes through the build button and the info form instead.
    if (building->Amount() > 0) {
        const auto openForm = [this, ring] {
            return HandBelow(ring->UpgradeButton(), [this] { return IsVisible(building->UpgradeForm()); });
        };
        // OpenRing cannot return null here, as the same ring was found above.
        return OpenRing(context, *building, "Press building")
            ->ThenDo(MiddleStep("Press upgrade button"), openForm, context.signalBus)
            ->ThenDo(
                LastStep("Press upgrade button in dialog", completeStep),
                [this, done] { return HandAtUpgradeButton(building->UpgradeForm(), done); }, context.signalBus);
    }

    const auto openForm = [this, context, ring] {
        // IsDone has to be part of this condition: if the price cannot be met and the guide may be
        // passed over, the info form might never open and the step would wait for it.
        CloseRings(context);
        // A building that cannot be paid for shows no build button.
        return HandAbove(ring->BuildButton(), [this] { return IsVisible(building->InfoForm()) || IsDone(); });
    };
    // The permit is granted in a step of its own, ahead of the one that points at the build
    // button.
    return context.Immediate(FirstStep(""), [this] { building->SetAllowedToBuild(true); })
        ->ThenDo({AssetName()}, openForm, context.signalBus)
        ->ThenDo(
            LastStep("Press build in dialog", completeStep),
            [this, done] { return HandAtUpgradeButton(building->InfoForm(), done); }, context.signalBus);
}

bool ScriptableUpgradeBuildingGuide::IsAchieved() const {
    // A guide that may be passed over counts as achieved whatever the amount. IsDone is stricter,
    // as it also requires that the upgrade cannot be afforded.
    return completeIfNotAfforable || building->Amount() >= level;
}

void ScriptableUpgradeBuildingGuide::Achieve() const {
    // The guard prevents lowering a building that is further on. From 1 with goal 3, the amount
    // goes straight to 3 and the waiting time is dropped.
    if (building->Amount() < level) {
        building->SetAmount(level);
        building->SkipUpgradeTime();
    }
}

std::vector<GuidedPrice> ScriptableUpgradeBuildingGuide::Prices(const GuideContext& /*context*/) const {
    // One that may be passed over asks for nothing.
    return building->Amount() < level && !completeIfNotAfforable ? PricesOf(building->Costs())
                                                                 : std::vector<GuidedPrice>{};
}

bool ScriptableUpgradeBuildingGuide::IsDone() const {
    // With goal 2 and amount 1, this holds once the amount becomes 2, or at once if the guide may
    // be passed over and the player cannot pay.
    return building->Amount() >= level || (completeIfNotAfforable && !building->CanAffordUpgrade());
}

} // namespace UI::Meta
