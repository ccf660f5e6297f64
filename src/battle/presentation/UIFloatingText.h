#pragma once

#include "engine/di/MemoryPool.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace UI::Core::Abilities {

// A remark that rises from a control and fades away, such as the reason for a refusal.
class UIFloatingText : public Component {
public:
    using Factory = MemoryPool<UIFloatingText>;

    void Describe(Fields& fields) override;

    void OnSpawned(std::string_view text, RectTransform& parent, Vec3 position, bool punchScale, Factory& pool);
    void OnDespawned();

private:
    Ref<Label> label;
    Ref<CanvasGroup> group;
    Ref<Image> plate; // Keeps the remark readable over a caption. One that is punched goes without.
};

} // namespace UI::Core::Abilities
