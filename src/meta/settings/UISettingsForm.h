#pragma once

#include "meta/forms/UIMetaForm.h"
#include "meta/settings/UIChannelControl.h"

namespace UI::Meta::Settings {

// Opens the web page whose address the remote settings hold under this key.
void OpenRemotePage(std::string_view key);

// The volumes, the consent to tracking, and the ways to the feedback and privacy pages.
class UISettingsForm : public UIMetaForm {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void ShowConsent() const;

    Ref<UIChannelControl> musicControl;
    Ref<UIChannelControl> sfxControl;
    Ref<Button> gdprButton;
    Ref<Label> gdprTxf;
    Ref<SceneObject> gdprTick;
    Ref<Button> feedbackButton;
    Ref<Button> privacyButton;
    Ref<Button> settingsButton; // On the status bar.
};

} // namespace UI::Meta::Settings
