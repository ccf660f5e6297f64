#pragma once

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvent.h"

namespace Orrelin::UI::Events {

enum class EAudioEvent : std::uint8_t {
    OnPointerEnter,
    OnPointerExit,
    OnPointerDown,
    OnPointerUp,
    OnPointerClick,
    OnValueChanged
};

// Where the cues of every EventAudio arrive, each with its sender's identifier, for whoever wants to sound them.
struct UIAudioEvents {
    static UIAudioEvents& Get() { return Engine::Service<UIAudioEvents>(); }
    static void Call(EAudioEvent cue, int identifier) { Get().onAudioCalled.Raise(cue, identifier); }
    static void Call(EAudioEvent cue, Vec3 worldPosition, int identifier) {
        Get().onAudioWorldCalled.Raise(cue, worldPosition, identifier);
    }

    Event<EAudioEvent, int> onAudioCalled;
    Event<EAudioEvent, Vec3, int> onAudioWorldCalled;
};

// Reports what the pointer does on its object, and each change of a toggle there.
class EventAudio : public Component, public IPressHandler, public IHoverHandler {
public:
    void Describe(Fields& fields) override;

    void OnPointerEnter(const PointerEvent& /*event*/) override { CallEvent(EAudioEvent::OnPointerEnter); }
    void OnPointerExit(const PointerEvent& /*event*/) override { CallEvent(EAudioEvent::OnPointerExit); }
    void OnPointerDown(const PointerEvent& /*event*/) override { CallEvent(EAudioEvent::OnPointerDown); }
    void OnPointerUp(const PointerEvent& /*event*/) override { CallEvent(EAudioEvent::OnPointerUp); }
    void OnPointerClick(const PointerEvent& /*event*/) override { CallEvent(EAudioEvent::OnPointerClick); }

private:
    void OnFirstFrame() override;
    void CallEvent(EAudioEvent cue) const;

    int identifier = -1;
    bool useWorldPosition = false;
};

} // namespace Orrelin::UI::Events
