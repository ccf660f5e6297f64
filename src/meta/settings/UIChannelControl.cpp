/*
 * Ties a slider to a mixer channel's stored volume, with a percentage beside it and a sound at
 * each new notch.
 */
#include "meta/settings/UIChannelControl.h"

#include "engine/content/Fields.h"
#include "engine/di/Container.h"
#include "foundation/services/audio/AudioManager.h"
#include "foundation/services/audio/StoredVolume.h"

#include <cmath>

namespace UI::Meta::Settings {

namespace {

constexpr int PercentPerNotch = 10;

// Halves go to the even neighbour.
int Percent(float volume) {
    return static_cast<int>(std::nearbyint(volume * 100));
}

} // namespace

void UIChannelControl::Describe(Fields& fields) {
    fields.Required("slider", slider);
    fields.Required("group", group);
    fields.Required("valueTxf", valueTxf);
    fields.Required("titleTxf", titleTxf);
    fields.Required("notchSfx", notchSfx);
}

void UIChannelControl::Construct(Container& container) {
    container.Inject(audioManager);
}

void UIChannelControl::Initialize() {
    const float volume = Audio::StoredVolume::Get(*group);
    titleTxf->SetText(group->Name());
    // Set before OnValueChanged runs, so opening the settings plays no notch sound. Listening
    // starts last, so setting the slider doesn't trigger the handler as well.
    notch = Percent(volume) / PercentPerNotch;
    slider->SetValue(volume);
    OnValueChanged(volume);
    Listen(slider->onValueChanged, &UIChannelControl::OnValueChanged);
}

void UIChannelControl::OnValueChanged(float value) {
    valueTxf->SetText(std::to_string(Percent(value)));
    Audio::StoredVolume::Set(*group, value);
    // Going from 39 to 41 percent moves from notch 3 to 4 and plays; 41 to 49 stays silent. A jump
    // over several notches plays once.
    if (const int reached = Percent(value) / PercentPerNotch; std::exchange(notch, reached) != reached) {
        audioManager->PlaySound(notchSfx);
    }
}

} // namespace UI::Meta::Settings
