/*
 * Shows the closing form once the last chapter is far enough along, then reveals the epilogue when
 * the final objective allows it. The form appears on each start that meets the condition, but the
 * analytics event is sent just once per stored preferences.
 */
#include "meta/settings/UIGameOverForm.h"

#include "engine/content/Fields.h"
#include "engine/core/Engine.h"
#include "engine/preferences/Preferences.h"
#include "engine/services/Analytics.h"
#include "foundation/data/progress/Objectives.h"
#include "meta/settings/UISettingsForm.h"
#include "world/map/Chapter.h"

namespace UI::Meta::Settings {

void UIGameOverForm::Describe(Fields& fields) {
    UIForm::Describe(fields);
    fields.Required("feedbackButton", feedbackButton);
    fields.Required("lastChapter", lastChapter);
    fields.Required("objectives", objectives);
    fields.Optional("epilogue", epilogue);
}

void UIGameOverForm::OnCreate() {
    UIForm::OnCreate();
    Listen(feedbackButton->onClick, [] { OpenRemotePage("feedbackURL"); });
}

void UIGameOverForm::OnFirstFrame() {
    UIForm::OnFirstFrame();
    // With 10 events the form needs an amount of at least 9.
    if (lastChapter->Amount() < std::ssize(lastChapter->Events()) - 1) {
        return;
    }
    SetVisibility(true, false);
    Start(RevealEpilogue());
    if (auto& preferences = Engine::Service<Preferences>(); !preferences.HasKey(ReachedEndKey)) {
        preferences.SetInt(ReachedEndKey, 1);
        preferences.Save();
        Engine::Service<Analytics>().CustomEvent(ReachedEndKey, {});
    }
}

Task<> UIGameOverForm::RevealEpilogue() {
    co_await WaitWhile([this] {
        // Holds the epilogue back while a completed objective with a closing text is still
        // current. With no current objective the wait ends at once.
        const Data::Objective* last = objectives->CurrentObjective();
        return last != nullptr && last->Complete() && !last->GrandCompletion().empty();
    });
    for (const Ref<SceneObject>& object : epilogue) {
        object->SetActive(true);
    }
}

} // namespace UI::Meta::Settings
