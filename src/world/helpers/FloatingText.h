#pragma once

#include "engine/core/Color.h"
#include "engine/di/MemoryPool.h"
#include "engine/scene/Component.h"

class SpriteRenderer;
class WorldText;
struct Sprite;

namespace Game::World {

// A "+N" with an icon, over something in the world.
class FloatingText : public Component {
public:
    using Factory = MemoryPool<FloatingText>;

    void Describe(Fields& fields) override;

    // Without an amount it keeps the text that it has.
    void OnSpawned(std::string_view amount, const Sprite* icon, Color color, Transform& parent, Factory& source);
    void OnDespawned() { pool = nullptr; }
    void Despawn();

private:
    Ref<WorldText> itemTextAmount;
    Ref<SpriteRenderer> itemSprite;
    Ref<Factory> pool;
};

} // namespace Game::World
