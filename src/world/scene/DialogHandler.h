#pragma once

#include "world/scene/EventHandler.h"

namespace Game::World {

// Has someone on the road say their lines one by one, and offers the rewards between them.
class DialogHandler : public TypedEventHandler<DialogEventData> {
public:
    using TypedEventHandler::TypedEventHandler;

private:
    Task<> Setup(std::shared_ptr<DialogEventData> eventData) override;
    void StartDialog();
    void HandleDialog();
    void DispayDialog();
    void OnDialogDismissed();
    void OnRewardReceived();
    const std::vector<DialogStep>& Steps() const { return CurrentEvent()->TypedMapEvent()->DialogSteps(); }

    int dialogIndex = 0;
    Ref<BattleCharacter> dialogCharacter;
    Subscription awaited; // The one signal that moves the dialog on.
};

} // namespace Game::World
