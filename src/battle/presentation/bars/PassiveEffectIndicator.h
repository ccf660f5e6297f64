#pragma once

#include "battle/rules/passives/AppliedPassive.h"
#include "engine/di/Container.h"
#include "engine/di/MemoryPool.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

#include <memory>

namespace UI::Core::Character {

// The icon of one effect on a combatant, for as long as the effect lasts.
class PassiveEffectIndicator : public Component {
public:
    // Create(passive, parent)
    using Factory = MemoryPool<PassiveEffectIndicator>;

    void Describe(Fields& fields) override;

    void OnDespawned();
    void OnSpawned(AppliedPassive& passive, Transform& parent, Factory& source);

private:
    void OnExpire() { pool->Despawn(*this); }

    Ref<Image> image;
    Ref<Factory> pool;
    std::shared_ptr<AppliedPassive> appliedPassive;
    Subscription expiry;
};

} // namespace UI::Core::Character
