/*
 * Carries a pooled map node from spawn to despawn. Spawning stores the event, listens to the
 * button and leaves the node closed; SetActive later opens or closes it, choosing the icon by the
 * type of the event. A click is passed on with the node itself, so that a listener can tell which
 * one was chosen.
 */
#include "world/branching/MapEventInstance.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/content/Fields.h"
#include "engine/render/SpriteField.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "world/events/ABattleEventData.h"

namespace Game::World {

void MapEventInstance::Describe(Fields& fields) {
    fields.Required("rectTransform", rectTransform);
    fields.Required("startIcon", startIcon);
    fields.Required("battleIcon", battleIcon);
    fields.Required("activeBattleIcon", activeBattleIcon);
    fields.Required("eliteIcon", eliteIcon);
    fields.Required("activeEliteIcon", activeEliteIcon);
    fields.Required("bossIcon", bossIcon);
    fields.Required("activeBossIcon", activeBossIcon);
    fields.Required("restIcon", restIcon);
    fields.Required("activeRestIcon", activeRestIcon);
    fields.Required("villageIcon", villageIcon);
    fields.Required("activeVillageIcon", activeVillageIcon);
    fields.Required("image", image);
    fields.Required("button", button);
    fields.Required("buttonAnimation", buttonAnimation);
}

void MapEventInstance::OnSpawned(std::shared_ptr<::MapEventData> data, RectTransform& parent, Factory& source) {
    mapEventData = std::move(data);
    pool = &source;
    rectTransform->SetParent(parent);
    click = Subscribe(button->onClick, [this] { onClicked.Raise(*this); });
    // Must follow the storing of mapEventData, from which SetActive picks the icon.
    SetActive(false);
}

// Links and the click subscription end here, so a reused node does not keep those of its last use.
// The event data stays until the next spawn replaces it.
void MapEventInstance::OnDespawned() {
    pool = nullptr;
    ConnectedInstances.clear();
    click.End();
}

void MapEventInstance::Despawn() {
    // OnDespawned empties pool, so a node that is already back is not returned again.
    if (pool) {
        pool->Despawn(*this);
    }
}

Vec2 MapEventInstance::AnchoredPosition() const {
    return rectTransform->AnchoredPosition();
}

// A cast of null gives null, so a node without an event falls through to startIcon, as does an
// event of a type not tested here. That icon is the same whether active or not.
const Sprite* MapEventInstance::GetIcon(bool isActive) const {
    if (const auto* battle = dynamic_cast<const ABattleEventData*>(mapEventData.get())) {
        // Tested before elite, so a battle that is both shows the boss icon.
        if (battle->IsBoss()) {
            return isActive ? activeBossIcon : bossIcon;
        }
        if (battle->IsElite()) {
            return isActive ? activeEliteIcon : eliteIcon;
        }
        return isActive ? activeBattleIcon : battleIcon;
    }
    if (dynamic_cast<const VillageEventData*>(mapEventData.get()) != nullptr) {
        return isActive ? activeVillageIcon : villageIcon;
    }
    if (dynamic_cast<const RewardEventData*>(mapEventData.get()) != nullptr) {
        return isActive ? activeRestIcon : restIcon;
    }
    return startIcon;
}

void MapEventInstance::SetActive(bool b) {
    button->SetInteractable(b);
    image->SetSprite(GetIcon(b));
    image->SetNativeSize();
    if (b) {
        buttonAnimation->Play();
    } else {
        buttonAnimation->Stop();
        // Stopping the clip may leave the node at whatever scale it had reached, so it is set back
        // to 1.
        rectTransform->SetLocalScale(Vec3(1));
    }
}

} // namespace Game::World
