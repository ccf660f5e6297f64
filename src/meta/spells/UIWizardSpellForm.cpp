/*
 * Builds the spell book once, in OnCreate, and then turns its pages. Each tower level from 1 up
 * gets a page, and two pages make a spread; the cards and the equipped slots are filled in along
 * the way and look after their own state from then on. Flip moves between spreads and relies on
 * the horizontal scales that AddPage and earlier flips left behind: pages ahead have their left
 * side folded, pages behind have their right side folded.
 */
#include "meta/spells/UIWizardSpellForm.h"

#include "engine/animation/Sequence.h"
#include "engine/animation/Tweens.h"
#include "engine/di/Container.h"
#include "foundation/data/hero/PlayerInventory.h"
#include "foundation/data/hero/Spells.h"
#include "foundation/data/inventory/InventoryCollections.h"
#include "foundation/services/SkippableSequence.h"

#include <fmt/format.h>

namespace UI::Meta {

namespace {

// Accepts an empty reference, because the last spread has no right page when the number of levels
// is odd.
void ShowPage(const Ref<SpellPage>& page, bool shown) {
    if (page) {
        page->Object().SetActive(shown);
    }
}

} // namespace

void UIWizardSpellForm::Describe(Fields& fields) {
    SignaledBuildingForm::Describe(fields);
    fields.Required("spellColumnTemplate", spellColumnTemplate);
    fields.Required("unlockableSpellTemplate", unlockableSpellTemplate);
    fields.Required("activeSpellContainerTemplate", activeSpellContainerTemplate);
    fields.Required("leftPageTemplate", leftPageTemplate);
    fields.Required("rightPageTemplate", rightPageTemplate);
    fields.Required("leftPageParent", leftPageParent);
    fields.Required("rightPageParent", rightPageParent);
    fields.Required("activeSpellParent", activeSpellParent);
    fields.Required("flipLeftButton", flipLeftButton);
    fields.Required("flipRightButton", flipRightButton);
    fields.Optional("flipTime", flipTime);
}

void UIWizardSpellForm::Construct(Container& container) {
    SignaledBuildingForm::Construct(container);
    container.Inject(playerInventory);
}

void UIWizardSpellForm::OnCreate() {
    SignaledBuildingForm::OnCreate();
    Listen(onVisiblityChangeEnded, [this](bool visible) {
        if (visible) {
            // The mark for new things is cleared once the form has finished appearing, not when it
            // starts to.
            building->SetHasUnSeenElements(false);
        }
    });
    building->SetMainForm(this);

    int highestLevel = 0;
    for (const SpellInventoryItemObjectBase* spell : playerInventory->SpellCollection()->Spells()) {
        highestLevel = std::max(highestLevel, spell->MageTowerLevel());
    }
    // Levels must be added in rising order from 1, since AddPage pairs each even level with the
    // spread that the odd one before it opened. Five levels give the spreads 1-2, 3-4 and 5 alone.
    // A level without spells still gets its page, which keeps the pairing intact.
    for (int level = 1; level <= highestLevel; ++level) {
        FillPage(AddPage(level), level);
    }
    UpdateFlipButtons();
    Listen(flipLeftButton->onClick, [this] { return Flip(-1); });
    Listen(flipRightButton->onClick, [this] { return Flip(1); });
}

void UIWizardSpellForm::OnDestroy() {
    SignaledBuildingForm::OnDestroy();
    // The spells belong to the player's inventory and not to this form, so the cards and slots
    // have to let go of their subscriptions here.
    const auto dispose = [](const auto& container) {
        if (container) {
            container->Dispose();
        }
    };
    std::ranges::for_each(unlockables, dispose);
    std::ranges::for_each(actives, dispose);
}

// The pages lie as in a real book: later left pages over earlier ones, and later right pages beneath them.
SpellPage& UIWizardSpellForm::AddPage(int level) {
    const bool left = level % 2 == 1;
    SpellPage& page =
        left ? leftPageTemplate.Instantiate(*leftPageParent) : rightPageTemplate.Instantiate(*rightPageParent);
    if (left) {
        pageTuples.emplace_back().LeftPage = &page;
    } else {
        // Placed first among its siblings, the page is drawn beneath the earlier right pages and
        // comes into view as the one above it folds away.
        page.GetTransform().SetAsFirstSibling();
        pageTuples.back().RightPage = &page;
    }
    if (pageTuples.size() > 1) {
        // Spreads after the first start hidden. Their left page is folded flat, ready to unfold on
        // a flip forward, while the right page is at full width because it is uncovered rather
        // than unfolded.
        page.GetTransform().SetLocalScale({left ? 0 : 1, 1, 1});
        page.Object().SetActive(false);
    }
    return page;
}

void UIWizardSpellForm::FillPage(const SpellPage& page, int level) {
    const SpellInventoryObjectCollection& collection = *playerInventory->SpellCollection();
    const SpellColumn* column = nullptr;
    for (SpellInventoryItemObjectBase* spell : collection.Spells()) {
        if (spell->MageTowerLevel() != level) {
            continue;
        }
        // The heading is made with the first matching spell, so a level that has none leaves its
        // page blank.
        if (column == nullptr) {
            column = &spellColumnTemplate.Instantiate(page.Content());
            column->LevelTxf().SetText(fmt::format("LEVEL {0}", level));
        }
        UnlockableSpellContainer& card = unlockableSpellTemplate.Instantiate(column->Content());
        card.Object().SetName(spell->AssetName());
        card.Set(*signalBus, *spell, *building, collection, *floatingTextFactory);
        spellToButton[spell] = card.Button();
        unlockables.emplace_back(&card);

        // Each spell gets a slot whether it is equipped or not; the slot hides itself while its
        // spell is inactive.
        ActiveSpellContainer& slot = activeSpellContainerTemplate.Instantiate(*activeSpellParent);
        slot.Object().SetName(spell->AssetName() + " Slot");
        slot.Set(*spell, collection);
        actives.emplace_back(&slot);
    }
}

void UIWizardSpellForm::UpdateFlipButtons() const {
    flipLeftButton->SetInteractable(currentPageTupleIndex > 0);
    // The signed size matters: with no pages at all the right side is -1, so this button is
    // disabled too, where an unsigned size would wrap round to a huge number.
    flipRightButton->SetInteractable(currentPageTupleIndex < std::ssize(pageTuples) - 1);
}

// One side of the leaf folds into the spine and its other side unfolds from it, over the page that it covers.
Task<> UIWizardSpellForm::Flip(int direction) {
    const PageTuple current = pageTuples.at(currentPageTupleIndex);
    // The index and the buttons change before the animation starts, so the buttons already match
    // the spread that is opening.
    currentPageTupleIndex += direction;
    const PageTuple next = pageTuples.at(currentPageTupleIndex);
    UpdateFlipButtons();
    ShowPage(next.LeftPage, true);
    ShowPage(next.RightPage, true);

    // Going forward from 1-2 to 3-4, page 2 folds, page 3 unfolds over page 1, and page 4 lies
    // bare beneath page 2. Going back, page 3 folds and page 2 unfolds over page 4. The folding
    // and unfolding pages always exist, because a spread with another after it has both its pages;
    // the covered one may be missing.
    const Ref<SpellPage> folding = direction > 0 ? current.RightPage : current.LeftPage;
    const Ref<SpellPage> unfolding = direction > 0 ? next.LeftPage : next.RightPage;
    const Ref<SpellPage> covered = direction > 0 ? current.LeftPage : current.RightPage;
    const Utility::SkippableSequence sequence;
    co_await Sequence(*this)
        .Append(Tweens::ScaleX(folding->GetTransform(), 0, flipTime).SetEase(Ease::InQuint))
        .AppendCallback([folding] { ShowPage(folding, false); })
        .Append(Tweens::ScaleX(unfolding->GetTransform(), 1, flipTime).SetEase(Ease::OutQuint))
        .AppendCallback([covered] { ShowPage(covered, false); })
        .CompleteOn(sequence.Token());
}

} // namespace UI::Meta
