#pragma once

#include "engine/scene/RectTransform.h"

namespace UI::Meta {

// Keeps the town's rect clear of the map panel and of the dice tray.
class TownUI : public Component {
public:
    void Describe(Fields& fields) override;

    RectTransform* RT() const { return GetTransform().AsRect(); }
    RectTransform* ParentRT() const { return RT() != nullptr ? RT()->ParentRect() : nullptr; }

    bool UpdateHeightBasedOnDiceTray() const { return _updateHeightBasedOnDiceTray; }
    void SetUpdateHeightBasedOnDiceTray(bool value) { _updateHeightBasedOnDiceTray = value; }

private:
    void OnUpdate() override;

    Ref<RectTransform> mapRect;
    Ref<RectTransform> _diceTrayPlaceholderRect;
    Ref<RectTransform> _townCenterUITarget;
    bool _updateWidthBasedOnMap = false;
    bool _updateHeightBasedOnDiceTray = false;
};

} // namespace UI::Meta
