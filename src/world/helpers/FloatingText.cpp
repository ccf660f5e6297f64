/*
 * Dresses a pooled text and icon for display and later hands them back. OnSpawned remembers the
 * factory it is given, and Despawn returns the object to it.
 */
#include "world/helpers/FloatingText.h"

#include "engine/content/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"

namespace Game::World {

void FloatingText::Describe(Fields& fields) {
    fields.Required("itemTextAmount", itemTextAmount);
    fields.Required("itemSprite", itemSprite);
}

void FloatingText::OnSpawned(std::string_view amount, const Sprite* icon, Color color, Transform& parent,
                             Factory& source) {
    pool = &source;
    GetTransform().SetParent(parent, true);
    GetTransform().SetRotation(Math::NoRotation);
    itemTextAmount->color = color;
    if (!amount.empty()) {
        itemTextAmount->SetText(fmt::format("+{}", amount));
    }
    // Without an icon the whole sprite object is switched off.
    itemSprite->Object().SetActive(icon != nullptr);
    itemSprite->sprite = icon;
}

void FloatingText::Despawn() {
    // An instance that never went through OnSpawned has no pool, and is left alone.
    if (pool) {
        pool->Despawn(*this);
    }
}

} // namespace Game::World
