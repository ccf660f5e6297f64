#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/GameTypes.h"

namespace UI::Meta::StatusBar {

// Shows the first objective that is not met yet, ticks it off, and announces the targeted one if it is a grand one.
class UIObjectiveTracker : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

    // A new objective is being presented.
    bool IsAnimating() const { return objectiveAnimation->IsPlaying(); }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    void Initialize(bool animate);
    void OnDiceAddedToTray() const;

    MetaObjectiveCollection* objectiveCollection = nullptr;
    Ref<Label> objectiveDescriptionTxf;
    Ref<SceneObject> content;
    Ref<Image> checkmarkImg;
    Ref<ClipPlayer> objectiveAnimation;
    AudioReference* newObjectiveSfx = nullptr;

    SignalBus* signalBus = nullptr;
    AudioManager* audioManager = nullptr;
    const Objective* currentObjective = nullptr;
};

} // namespace UI::Meta::StatusBar
