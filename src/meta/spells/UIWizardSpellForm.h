#pragma once

#include "meta/forms/SignaledBuildingForm.h"
#include "meta/spells/ActiveSpellContainer.h"
#include "meta/spells/SpellPage.h"
#include "meta/spells/UnlockableSpellContainer.h"

#include <map>

namespace UI::Meta {

// The spell book: a page of cards for each level of the wizard's tower, and the row of equipped spells.
class UIWizardSpellForm : public SignaledBuildingForm<WizardSpellFormSignal> {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

    const std::map<const SpellInventoryItemObjectBase*, Ref<Button>>& SpellToButton() const { return spellToButton; }
    Button* FlipLeftButton() const { return flipLeftButton.Get(); }
    Button* FlipRightButton() const { return flipRightButton.Get(); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void UpdateLevelHeader() override {}
    void UpdateStatDescription() override {}

    SpellPage& AddPage(int level);
    void FillPage(const SpellPage& page, int level);
    void UpdateFlipButtons() const;
    // To the right for 1, to the left for -1.
    Task<> Flip(int direction);

    Template<SpellColumn> spellColumnTemplate;
    Template<UnlockableSpellContainer> unlockableSpellTemplate;
    Template<ActiveSpellContainer> activeSpellContainerTemplate;
    Template<SpellPage> leftPageTemplate;
    Template<SpellPage> rightPageTemplate;
    Ref<Transform> leftPageParent;
    Ref<Transform> rightPageParent;
    Ref<Transform> activeSpellParent;
    Ref<Button> flipLeftButton;
    Ref<Button> flipRightButton;
    float flipTime = 0.25F; // For each half of a flip.

    PlayerInventory* playerInventory = nullptr;
    std::map<const SpellInventoryItemObjectBase*, Ref<Button>> spellToButton;
    std::vector<Ref<UnlockableSpellContainer>> unlockables;
    std::vector<Ref<ActiveSpellContainer>> actives;
    std::vector<PageTuple> pageTuples;
    int currentPageTupleIndex = 0;
};

} // namespace UI::Meta
