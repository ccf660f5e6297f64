#pragma once

#include "engine/ui/Label.h"

// Turns its object about an axis of the world, at `Speed` degrees a second.
class RotateObject : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;

    Vec3 Axis = Math::Up;
    float Speed = 1;
};

namespace Utility {

// Fits its rect to the part of the screen that nothing covers.
class SafeAreaAdjustment : public Component {
private:
    void OnCreate() override;
    void Fit();
};

// Keeps one label's text the same as another's.
class CopyText : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Ref<Label> self;
    Ref<Label> target;
};

} // namespace Utility
