#pragma once

#include "foundation/services/audio/AudioManager.h"

namespace Audio {

// Plays a sound when the button on its object is clicked.
class SoundOnClick : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override { container.Inject(audioManager); }
    void OnValidate(Validation& validation) override;

private:
    void OnCreate() override;

    AudioManager* audioManager = nullptr;
    AudioReference* sound = nullptr;
};

} // namespace Audio
