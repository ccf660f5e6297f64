#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// The ears of the scene. Of several, the one enabled last hears; with none, every sound comes from the middle.
class AudioListener : public Component {
public:
    // Where a sound at this place in the world is heard, from -1 (left) to 1 (right).
    static float Pan(Vec3 position);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
