/*
 * Shows a logo and a letter in answer to two signals, each by turning on an object and playing a
 * clip on it. Both objects begin hidden and are turned off again only when a clip has run out. The
 * logo has a single clip and leaves by itself, while the letter waits for a second signal and has
 * a clip for going.
 */
#include "battle/presentation/screens/UIGameArenaIntro.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/async/Wait.h"
#include "engine/content/Fields.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "foundation/services/audio/AudioManager.h"

namespace UI::Core::Misc {

void UIGameArenaIntro::Describe(Fields& fields) {
    fields.Required("goLogo", goLogo);
    fields.Required("logoAnimation", logoAnimation);
    fields.Required("goLetter", goLetter);
    fields.Required("animationLetter", animationLetter);
    fields.Required("clipLetterAppear", clipLetterAppear);
    fields.Required("clipLetterDisappear", clipLetterDisappear);
    fields.Required("audioLetterAppear", audioLetterAppear);
    fields.Required("audioLetterDisappear", audioLetterDisappear);
}

void UIGameArenaIntro::Construct(Container& container) {
    container.Inject(audioManager, signalBus);
}

void UIGameArenaIntro::OnCreate() {
    Listen(signalBus->On<UIGameIntroLogoToggle>(), &UIGameArenaIntro::OnLogoToggle);
    Listen(signalBus->On<UIGameIntroLetterToggle>(), &UIGameArenaIntro::OnLetterToggle);
    goLogo->SetActive(false);
    goLetter->SetActive(false);
}

void UIGameArenaIntro::OnLogoToggle(const UIGameIntroLogoToggle& signal) {
    // A signal to hide is ignored, since DoShowLogo puts the logo away itself.
    if (signal.show) {
        Start(DoShowLogo());
    }
}

void UIGameArenaIntro::OnLetterToggle(const UIGameIntroLetterToggle& signal) {
    if (signal.show) {
        goLetter->SetActive(true);
        PlayLetter(clipLetterAppear, audioLetterAppear);
    } else {
        // The letter can't be turned off at once, or its closing clip would never be seen; the
        // task does it afterwards.
        Start(DoLetterDisappear());
    }
}

Task<> UIGameArenaIntro::DoShowLogo() {
    goLogo->SetActive(true);
    logoAnimation->Play();
    // Asking the player each time, and not waiting a fixed span, keeps this right when the clip's
    // length changes.
    co_await WaitWhile([this] { return logoAnimation->IsPlaying(); });
    goLogo->SetActive(false);
}

Task<> UIGameArenaIntro::DoLetterDisappear() {
    PlayLetter(clipLetterDisappear, audioLetterDisappear);
    co_await WaitWhile([this] { return animationLetter->IsPlaying(); });
    goLetter->SetActive(false);
}

void UIGameArenaIntro::PlayLetter(const AnimationClip* clip, const AudioReference* sound) const {
    // One player serves both letter clips, so the clip has to be chosen before Play.
    animationLetter->SetClip(clip);
    animationLetter->Play();
    audioManager->PlaySound(sound);
}

} // namespace UI::Core::Misc
