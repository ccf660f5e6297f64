#pragma once

#include "engine/di/Container.h"
#include "engine/di/MemoryPool.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

#include <string>

namespace UI::Core::Abilities {

// A short message that drifts up from a control and fades, such as a refusal. Its label is on its own object.
class UIFloatingText : public Component {
public:
    // Create(text, parent, localPosition, punchScale)
    using Factory = MemoryPool<UIFloatingText>;

    void Describe(Fields& fields) override;

    void OnDespawned();
    void OnSpawned(std::string_view text, Transform& parent, Vec3 position, bool punchScale, Factory& pool);

private:
    Ref<Label> label;
};

} // namespace UI::Core::Abilities
