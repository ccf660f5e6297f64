#pragma once

#include "engine/ui/controls/Button.h"
#include "foundation/GameTypes.h"
#include "ui-framework/UIForm.h"

namespace UI::Meta::Settings {

// The end of the story, shown on every arrival in the village once the last chapter is finished.
class UIGameOverForm : public Orrelin::UI::UIForm {
public:
    // The key of the record in the save, and the name of the analytics event.
    static constexpr std::string_view ReachedEndKey = "REACHED_END_GAME_SCREEN";

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    Task<> RevealEpilogue();

    Ref<Button> feedbackButton;
    Chapter* lastChapter = nullptr;
    Data::MetaObjectiveCollection* objectives = nullptr;
    std::vector<Ref<SceneObject>> epilogue; // Held back until the last objective's fanfare and dialog are over.
};

} // namespace UI::Meta::Settings
