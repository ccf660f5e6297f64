#pragma once

#include "engine/content/ObjectTemplate.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "foundation/GameTypes.h"

namespace UI::Core::Abilities {
class UIFloatingText;
}

namespace UI::Utilities {
class UIFlyByItem;
}

// Binds the interface helpers that every scene may use. It needs the project's store and the audio manager.
class UIUtilityInstaller : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    Template<UI::Core::Abilities::UIFloatingText> uiFloatingTextTemplate;
    Template<UI::Utilities::UIFlyByItem> uiFlyByTemplate;
    PlayerInventoryCurrencyCollection* flyByCurrencies = nullptr;
};
