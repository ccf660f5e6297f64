/*
 * Plays the chosen sound through the audio manager on each click, with no position or parent.
 * OnCreate relies on the Button that OnValidate checks for.
 */
#include "foundation/services/audio/SoundOnClick.h"

#include "engine/content/Fields.h"
#include "engine/ui/controls/Button.h"

namespace Audio {

void SoundOnClick::Describe(Fields& fields) {
    fields.Required("sound", sound);
}

void SoundOnClick::OnValidate(Validation& validation) {
    validation.Check(GetComponent<Button>() != nullptr, "needs a Button on its object");
}

void SoundOnClick::OnCreate() {
    Listen(Ref<Button>(GetComponent<Button>())->onClick, [this] { audioManager->PlaySound(sound); });
}

} // namespace Audio
