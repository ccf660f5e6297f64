/*
 * Raises an audio cue through UIAudioEvents for each pointer event and toggle change, with the
 * sender's identifier and, if useWorldPosition is set, its position.
 */
#include "ui-framework/EventAudio.h"

#include "engine/content/Fields.h"
#include "engine/ui/controls/Toggle.h"

namespace Orrelin::UI::Events {

void EventAudio::Describe(Fields& fields) {
    fields.Optional("identifier", identifier);
    fields.Optional("useWorldPosition", useWorldPosition);
}

void EventAudio::OnFirstFrame() {
    // The toggle is looked up only here, so one added later raises no cue.
    if (auto* toggle = GetComponent<Toggle>()) {
        Listen(toggle->onValueChanged, [this] { CallEvent(EAudioEvent::OnValueChanged); });
    }
}

void EventAudio::CallEvent(EAudioEvent cue) const {
    if (useWorldPosition) {
        UIAudioEvents::Call(cue, GetTransform().Position(), identifier);
    } else {
        UIAudioEvents::Call(cue, identifier);
    }
}

} // namespace Orrelin::UI::Events
