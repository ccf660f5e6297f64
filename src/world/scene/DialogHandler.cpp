/*
 * Walks through the dialog steps as a chain of signals: the end of the intro shows the first line,
 * a dismissal opens the step's reward or goes on, and the closing of the popup goes on too.
 * awaited holds the one subscription in force, and each callback ends it before the next is made.
 */
#include "world/scene/DialogHandler.h"

#include "battle/rules/bodies/BattleCharacter.h"
#include "engine/di/SignalBus.h"
#include "foundation/signals/ProjectSignals.h"
#include "ui-framework/UIActivityTransition.h"

namespace Game::World {

Task<> DialogHandler::Setup(std::shared_ptr<DialogEventData> eventData) {
    co_await TypedEventHandler::Setup(std::move(eventData));
    dialogIndex = 0;
    SpawnCharacter([this](Transform& position) -> auto& {
        dialogCharacter = &CurrentEvent()->TypedMapEvent()->Encounter().Instantiate(position);
        return *dialogCharacter;
    });
    Orrelin::UI::Management::UIActivityTransition::ChangeTo(std::vector<Orrelin::UI::UIForm*>());
    // EventScene fires this signal only after Setup has returned, so the subscription is in place
    // in time.
    awaited = Subscribe(signalBus.On<IntroTransitionToEventSceneEnded>(), &DialogHandler::StartDialog);
}

void DialogHandler::StartDialog() {
    awaited.End();
    HandleDialog();
}

void DialogHandler::HandleDialog() {
    // An empty line ends the dialog even if more steps follow: of three steps with the second
    // empty, only the first is spoken.
    if (dialogIndex < std::ssize(Steps()) && !Steps()[dialogIndex].dialog.empty()) {
        DispayDialog();
    } else {
        Finish(*CurrentEvent());
    }
}

void DialogHandler::DispayDialog() {
    // Subscribing before firing catches a dismissal that comes during the call.
    awaited = Subscribe(signalBus.On<DismissDialogSignal>(), &DialogHandler::OnDialogDismissed);
    signalBus.Fire(
        DisplayDialogSignal{.TargetTransform = [top = dialogCharacter->Bounds()->Top()] { return top.Get(); },
                            .RelativePlacement = RelativePlacement::Above,
                            .DialogPieces = {DialogPiece(nullptr, Steps()[dialogIndex].dialog)},
                            .DisplayBackground = false});
}

void DialogHandler::OnDialogDismissed() {
    awaited.End();
    if (const LootTableCollection* reward = Steps()[dialogIndex].Reward) {
        // The popup closes at once if it has nothing to offer.
        awaited = Subscribe(signalBus.On<UIRewardPopupDeactivatedSignal>(), &DialogHandler::OnRewardReceived);
        signalBus.Fire(UIRewardPopupActivatedSignal{.LootTable = reward->LootTables()});
    } else {
        ++dialogIndex;
        HandleDialog();
    }
}

void DialogHandler::OnRewardReceived() {
    awaited.End();
    // The index moves on only now, since the reward was read from the same step as the line.
    ++dialogIndex;
    HandleDialog();
}

} // namespace Game::World
