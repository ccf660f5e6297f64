#pragma once

#include "engine/render/Occluder.h"
#include "engine/scene/RectTransform.h"

// Says that its object's graphic hides all of its rect, less the insets, whenever it is drawn in full: the cameras
// then leave out the world behind that part. For a panel whose image is opaque there.
class Occluder : public Component, public ScreenOccluder {
public:
    void Describe(Fields& fields) override;
    std::optional<Rect> HiddenRect() const override;

private:
    void OnEnable() override;
    void OnDisable() override;

    // In the rect's own units.
    Insets insets;
};
