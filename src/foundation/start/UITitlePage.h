#pragma once

#include "engine/animation/ClipPlayer.h"
#include "foundation/services/audio/AudioManager.h"
#include "ui-framework/UIPage.h"

namespace Game::Start {

// Plays the title's animation and fanfare, and then turns to the letter.
class UITitlePage : public Orrelin::UI::UIPage {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override { container.Inject(audioManager); }
    void SetVisibility(bool visible, bool immediate) override;

private:
    void OnCreate() override;
    Task<> RunTitleSequence();

    Audio::AudioManager* audioManager = nullptr;
    Audio::AudioReference* titleAudio = nullptr;
    Ref<ClipPlayer> animation;
};

} // namespace Game::Start
