#pragma once

#include "engine/ui/controls/Button.h"
#include "foundation/start/GameBlocker.h"

// The first link of the start-up chain: asks, once, for the privacy agreement and the tracking choice.
class TermsOfServiceDialog : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;

    void AttachButtons();
    void Choose(bool tracking);
    void Finish();

    Ref<Button> readPrivacyButton;
    Ref<Button> acceptPrivacyButton;
    Ref<Button> acceptTrackingButton;
    Ref<Button> declineTrackingButton;
    Ref<SceneObject> privacyDialog;
    Ref<SceneObject> gdprDialog;
    Ref<GameBlocker> gameBlocker;
    Subscription fetching;
};
