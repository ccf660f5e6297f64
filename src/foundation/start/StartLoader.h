#pragma once

#include "foundation/data/progress/TutorialState.h"
#include "foundation/services/audio/AudioManager.h"

// The last link of the start-up chain: a new player gets the opening, a returning one the next scene.
class StartLoader : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override { container.Inject(tutorialState, audioManager); }

private:
    void OnFirstFrame() override;
    void OnDestroy() override { audioManager->StopSound(introLoop); }

    UI::Forms::TutorialState* tutorialState = nullptr;
    Audio::AudioManager* audioManager = nullptr;
    Audio::AudioReference* introLoop = nullptr;
    UI::Forms::ETutorialStep tutorialTreshold = UI::Forms::ETutorialStep::None;
    std::string subsequentSceneName;
};
