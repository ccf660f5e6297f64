#pragma once

#include "engine/scene/Component.h"
#include "foundation/signals/CoreSignals.h"

class ClipPlayer;
class SignalBus;

namespace UI::Core::Misc {

// Shows the logo and the letter when the arena's opening asks for them. The logo always plays to its end.
class UIGameArenaIntro : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

    Task<> DoShowLogo();
    Task<> DoLetterDisappear();

private:
    void OnCreate() override;
    void OnLogoToggle(const UIGameIntroLogoToggle& signal);
    void OnLetterToggle(const UIGameIntroLetterToggle& signal);
    void PlayLetter(const AnimationClip* clip, const AudioReference* sound) const;

    Ref<SceneObject> goLogo;
    Ref<ClipPlayer> logoAnimation;
    Ref<SceneObject> goLetter;
    Ref<ClipPlayer> animationLetter;
    const AnimationClip* clipLetterAppear = nullptr;
    const AnimationClip* clipLetterDisappear = nullptr;
    AudioReference* audioLetterAppear = nullptr;
    AudioReference* audioLetterDisappear = nullptr;

    AudioManager* audioManager = nullptr;
    SignalBus* signalBus = nullptr;
};

} // namespace UI::Core::Misc
