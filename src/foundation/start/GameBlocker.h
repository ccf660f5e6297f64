#pragma once

#include "engine/ui/Label.h"
#include "foundation/start/StartLoader.h"

// The second link of the start-up chain: goes on only if the remote settings say that the game is still running.
class GameBlocker : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
    void OnFetched();

    Ref<SceneObject> messagePanel;
    Ref<RichText> messageTxf;
    Ref<StartLoader> startLoader;
    Subscription fetching;
    bool gameIsActive = false;
};
