#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/di/Container.h"
#include "engine/di/MemoryPool.h"
#include "engine/scene/Component.h"
#include "foundation/GameTypes.h"

namespace Game::Core {

// A short effect at a point in the arena. Its template switches it off when it is over, which returns it to its pool.
template <class Self>
class PoolableEffect : public Component {
public:
    using Factory = MemoryPool<Self>;

    void OnSpawned(Vec3 position, MemoryPool<Self>& source) {
        pool = &source;
        GetTransform().SetPosition(position);
    }

    void OnDespawned() {}

protected:
    void OnDisable() override {
        if (pool) {
            pool->Despawn(dynamic_cast<Self&>(*this));
        }
    }

private:
    Ref<MemoryPool<Self>> pool;
};

// Marks a blow.
class PoolableHitEffect : public PoolableEffect<PoolableHitEffect> {};

// Marks a death, which lasts for as long as this does.
class PoolableDeathEffect : public PoolableEffect<PoolableDeathEffect> {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

protected:
    void OnEnable() override;

private:
    AudioManager* audioManager = nullptr;
    AudioReference* appearSound = nullptr;
};

} // namespace Game::Core
