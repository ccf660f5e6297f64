#pragma once

#include "engine/ui/controls/Button.h"
#include "foundation/GameTypes.h"

namespace UI::Meta {

// A spell's slot in the row of equipped spells. A tap unequips it, once there is another to take its place.
class ActiveSpellContainer : public Component {
public:
    void Describe(Fields& fields) override;

    void Set(SpellInventoryItemObjectBase& newSpell, const SpellInventoryObjectCollection& collection);
    void Dispose() { subscriptions.clear(); }

    Image& IconImg() const { return *iconImg; }
    bool Active() const { return Object().ActiveSelf(); }
    void SetActive(bool value) const { Object().SetActive(value); }

private:
    void Refresh();
    void SetSpellInactive();
    bool HasSpareSpells() const;

    Ref<Image> iconImg;
    Ref<Button> button;

    SpellInventoryItemObjectBase* spell = nullptr;
    const SpellInventoryObjectCollection* spellCollection = nullptr;
    std::vector<Subscription> subscriptions;
};

} // namespace UI::Meta
