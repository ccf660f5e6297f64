/*
 * Plays a grand objective's celebration as one coroutine: sound, title and clip first, then a wait
 * for the player, then the signal that starts the objective's follow-up guides.
 */
#include "meta/hud/GrandObjectiveCompleteForm.h"

#include "engine/async/Wait.h"
#include "engine/content/Fields.h"
#include "engine/input/Input.h"
#include "foundation/data/progress/Objectives.h"
#include "foundation/services/audio/AudioManager.h"

namespace UI::Meta::StatusBar {

void GrandObjectiveCompleteForm::Describe(Fields& fields) {
    UIForm::Describe(fields);
    fields.Required("objectiveTitle", objectiveTitle);
    fields.Required("animation", animation);
    fields.Required("chapterCompleteSfx", chapterCompleteSfx);
}

void GrandObjectiveCompleteForm::Construct(Container& container) {
    container.Inject(signalBus, audioManager);
}

void GrandObjectiveCompleteForm::OnCreate() {
    UIForm::OnCreate();
    Listen(signalBus->On<ShowGrandObjectiveCompleteSignal>(), &GrandObjectiveCompleteForm::Celebrate);
}

// Takes the signal by value, so it is still there after the waits. The objective it points to is
// read again at the end and must live that long.
Task<> GrandObjectiveCompleteForm::Celebrate(ShowGrandObjectiveCompleteSignal signal) {
    audioManager->PlaySound(chapterCompleteSfx);
    objectiveTitle->SetText(signal.Objective->Description());
    SetVisibility(true, false);
    animation->Play();
    co_await WaitWhile([this] { return animation->IsPlaying(); });
    // Begins only after the clip has stopped, so a tap during the animation does not dismiss the
    // form.
    co_await WaitUntil(Input::PointerWentUp);
    SetVisibility(false, false);
    signalBus->Fire(StartGuideSignal{.GuideList = signal.Objective->GrandCompletion()});
}

} // namespace UI::Meta::StatusBar
