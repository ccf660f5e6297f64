#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Label.h"
#include "foundation/signals/MetaSignals.h"
#include "ui-framework/UIForm.h"

namespace UI::Meta::StatusBar {

// The fanfare for a grand objective. Tapping it away starts the objective's guides.
class GrandObjectiveCompleteForm : public Orrelin::UI::UIForm {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

private:
    void OnCreate() override;

    Task<> Celebrate(ShowGrandObjectiveCompleteSignal signal);

    Ref<Label> objectiveTitle;
    Ref<ClipPlayer> animation;
    AudioReference* chapterCompleteSfx = nullptr;

    SignalBus* signalBus = nullptr;
    AudioManager* audioManager = nullptr;
};

} // namespace UI::Meta::StatusBar
