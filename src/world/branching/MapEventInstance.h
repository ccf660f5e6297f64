#pragma once

#include "engine/di/MemoryPool.h"
#include "engine/scene/Component.h"
#include "foundation/GameTypes.h"

class Button;
class ClipPlayer;
class Image;

namespace Game::World {

// A node of the branching map, with the icon of its event.
class MapEventInstance : public Component {
public:
    using Factory = MemoryPool<MapEventInstance>;

    void Describe(Fields& fields) override;

    // The node at the start of the road has no event.
    void OnSpawned(std::shared_ptr<::MapEventData> data, RectTransform& parent, Factory& source);
    void OnDespawned();
    void Despawn();

    const std::shared_ptr<::MapEventData>& MapEventData() const { return mapEventData; }
    Vec2 AnchoredPosition() const;
    const Sprite* GetIcon(bool isActive) const;

    // An active node can be chosen, and moves to say so.
    void SetActive(bool b);

    std::vector<Ref<MapEventInstance>> ConnectedInstances;
    Event<MapEventInstance&> onClicked;

private:
    Ref<RectTransform> rectTransform;
    const Sprite* startIcon = nullptr;
    const Sprite* battleIcon = nullptr;
    const Sprite* activeBattleIcon = nullptr;
    const Sprite* eliteIcon = nullptr;
    const Sprite* activeEliteIcon = nullptr;
    const Sprite* bossIcon = nullptr;
    const Sprite* activeBossIcon = nullptr;
    const Sprite* restIcon = nullptr;
    const Sprite* activeRestIcon = nullptr;
    const Sprite* villageIcon = nullptr;
    const Sprite* activeVillageIcon = nullptr;
    Ref<Image> image;
    Ref<Button> button;
    Ref<ClipPlayer> buttonAnimation;

    std::shared_ptr<::MapEventData> mapEventData;
    Ref<Factory> pool;
    Subscription click;
};

} // namespace Game::World
