#pragma once

#include "engine/scene/RectTransform.h"

class Batcher;

// Shows what is below its object only inside the object's image, or inside its rect if it has no image.
// Each mask costs draw calls.
class Mask : public Component {
public:
    void Describe(Fields& fields) override;

    bool ShowsGraphic() const { return showGraphic; }
    void Push(Batcher& batcher) const;

private:
    void OnEnable() override { GetRectTransform().parts.mask = this; }
    void OnDisable() override { GetRectTransform().parts.mask = nullptr; }

    bool showGraphic = true;
};
