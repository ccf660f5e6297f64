#pragma once

#include "battle/presentation/FollowTargetUI.h"
#include "engine/core/Color.h"
#include "engine/di/Container.h"
#include "engine/di/MemoryPool.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <string>

namespace UI::Core::Character {

// A number or a word that rises from a combatant and fades.
class ScrollingBattleText : public FollowTargetUI {
public:
    // Create(text, color, background, worldPosition, parent)
    using Factory = MemoryPool<ScrollingBattleText>;

    void Describe(Fields& fields) override;

    void OnDespawned();
    void OnSpawned(std::string_view text, Color color, const Sprite* background, Vec3 worldPosition, Transform& parent,
                   Factory& source);

private:
    Ref<RectTransform> parentTransform;
    Ref<CanvasGroup> canvasGroup;
    Ref<Label> textField;
    Ref<Image> backgroundImage;
    Color backgroundTint;
    Ref<Factory> pool;
};

} // namespace UI::Core::Character
