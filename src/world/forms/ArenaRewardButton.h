#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "foundation/data/loot/LootItem.h"

#include <optional>

class Button;
class Image;
class RichText;

namespace UI::Forms {

// One card of the reward popup. Its amount is rolled when it is dealt.
class ArenaRewardButton : public Component {
public:
    void Describe(Fields& fields) override;

    void SetContent(const LootItem& item);
    void Deactivate() const { Object().SetActive(false); }

    // Leaves the card in sight, with nothing more to pay.
    void Withdraw();

    Event<const RolledLoot&> onRewardClaimed;

private:
    void OnCreate() override;
    void ClaimReward();

    Ref<RichText> typeText;
    Ref<RichText> titleText;
    Ref<RichText> descriptionText;
    Ref<Button> button;
    Ref<Image> imageIcon;
    Ref<Image> imageBanner;
    const Sprite* spriteBannerUpgrade = nullptr;
    const Sprite* spriteBannerPower = nullptr;
    Color colorUpgrade;
    Color colorPower;

    const LootItem* lootItem = nullptr;
    std::optional<RolledLoot> rolledLoot;
};

} // namespace UI::Forms
