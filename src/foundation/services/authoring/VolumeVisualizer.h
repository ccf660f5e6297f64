#pragma once

#include "foundation/services/authoring/VolumeData.h"

namespace Volume {

// A set of shapes to outline, such as the room that a building takes.
class VolumeConfig : public DataAsset {
public:
    // Lines are only ever drawn in a running game, so EditModeOnly keeps a set out of sight.
    enum class EDrawMode { Default, PlayModeOnly, EditModeOnly };

    void Describe(Fields& fields) override;
    void OnValidate(Validation& validation) override;

    std::span<const VolumeData> Volumes() const { return volumes; }
    bool CanDraw() const { return drawMode != EDrawMode::EditModeOnly; }
    void Draw(const Transform& root) const;
    void DrawOnSelected(const Transform& root) const;

private:
    EDrawMode drawMode = EDrawMode::Default;
    float scaleModifier = 1;
    std::vector<VolumeData> volumes{VolumeData()};
};

// Outlines volumes around its object, with their sizes, while the debug lines are on.
class VolumeVisualizer : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnLateUpdate() override;

    bool draw = true;
    std::vector<const VolumeConfig*> volumeConfigs;
};

} // namespace Volume
