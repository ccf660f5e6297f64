#pragma once

#include "engine/audio/MixerGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/GameTypes.h"

namespace UI::Meta::Settings {

// The volume slider of one channel of the mixer.
class UIChannelControl : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

    // The key of the stored volume, and the name of the mixer's parameter.
    std::string ID() const { return group->VolumeParameter(); }
    void Initialize();

private:
    void OnValueChanged(float value);

    Ref<Slider> slider;
    MixerGroup* group = nullptr;
    Ref<Label> valueTxf;
    Ref<Label> titleTxf;
    AudioReference* notchSfx = nullptr;

    AudioManager* audioManager = nullptr;
    int notch = 0;
};

} // namespace UI::Meta::Settings
