#pragma once

#include "foundation/services/audio/AudioManager.h"
#include "ui-framework/UIObject.h"

namespace Audio {

// Plays a sound as a piece of interface begins to come or go: the one on its own object, unless another is named.
class UIObjectSound : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override { container.Inject(audioManager); }

private:
    void OnCreate() override;
    void OnVisibilityChangeBegan(bool visible);

    AudioManager* audioManager = nullptr;
    Ref<Orrelin::UI::UIObject> uiObject;
    AudioReference* appearSfx = nullptr;
    AudioReference* disappearSfx = nullptr;
    bool uiObjectVisible = false;
};

} // namespace Audio
