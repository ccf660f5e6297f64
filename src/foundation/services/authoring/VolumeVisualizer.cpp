/*
 * Outlines sets of volumes around an object once per late update. The visualizer passes its
 * transform to each config, which checks its draw mode and hands the transform on to its volumes.
 * Drawing changes nothing in a config, so several objects can share one.
 */
#include "foundation/services/authoring/VolumeVisualizer.h"

#include "engine/content/Fields.h"
#include "engine/render/DebugLines.h"

namespace Volume {

void VolumeConfig::Describe(Fields& fields) {
    fields.Optional("drawMode", drawMode);
    fields.Optional("scaleModifier", scaleModifier);
    fields.Optional("volumes", volumes);
}

void VolumeConfig::OnValidate(Validation& validation) {
    for (VolumeData& volume : volumes) {
        volume.OnValidate();
        // The test relies on the order of EType: Mesh and all types after it need a mesh, so a
        // type that needs none belongs before it.
        validation.Check(volume.type < VolumeData::EType::Mesh || volume.mesh != nullptr, volume.name + " has no mesh");
    }
}

void VolumeConfig::Draw(const Transform& root) const {
    if (CanDraw()) {
        std::ranges::for_each(volumes, [&](const VolumeData& volume) { volume.DrawVolume(root, scaleModifier); });
    }
}

void VolumeConfig::DrawOnSelected(const Transform& root) const {
    if (CanDraw()) {
        std::ranges::for_each(volumes, [&](const VolumeData& volume) { volume.DrawOnSelected(root); });
    }
}

void VolumeVisualizer::Describe(Fields& fields) {
    fields.Optional("draw", draw);
    fields.Optional("volumeConfigs", volumeConfigs);
}

void VolumeVisualizer::OnLateUpdate() {
    if (!draw || !DebugLines::IsOn()) {
        return;
    }
    for (const VolumeConfig* config : volumeConfigs) {
        if (config != nullptr) {
            config->Draw(GetTransform());
            // No selection is involved: sizes are drawn every time, even for a volume whose own
            // `draw` is off, as long as its `drawSize` is on.
            config->DrawOnSelected(GetTransform());
        }
    }
}

} // namespace Volume
