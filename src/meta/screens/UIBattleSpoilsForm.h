#pragma once

#include "engine/content/ObjectTemplate.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "foundation/GameTypes.h"
#include "ui-framework/UIForm.h"

namespace UI::Meta {

// Greets the returning hero with what the event yielded. Claiming it lets the dice into the tray, and when there was
// no event that happens at creation, so the tray's allocation must have been created before.
class UIBattleSpoilsForm : public Orrelin::UI::UIForm {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

private:
    void OnCreate() override;

    void ShowSpoils(const ABattleEventData& battle) const;
    void ClickedClaim();

    Ref<SceneObject> victoryHeader;
    Ref<SceneObject> defeatHeader;
    Template<Image> diceLootTemplate;
    Ref<RectTransform> diceLootParent;
    Ref<Label> xpText;
    Ref<Button> claimButton;

    MapFetcher* mapFetcher = nullptr;
    SignalBus* signalBus = nullptr;
};

} // namespace UI::Meta
