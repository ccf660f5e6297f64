/*
 * On the first frame, a player who has completed the configured tutorial step goes through the
 * loading form to the configured scene; any other gets the start form over the intro sound, which
 * stops on destruction.
 */
#include "foundation/start/StartLoader.h"

#include "engine/content/Fields.h"
#include "foundation/start/StartForms.h"
#include "ui-framework/UIActivityTransition.h"

void StartLoader::Describe(Fields& fields) {
    fields.Required("introLoop", introLoop);
    fields.Required("tutorialTreshold", tutorialTreshold);
    fields.Required("subsequentSceneName", subsequentSceneName);
}

void StartLoader::OnFirstFrame() {
    Time::SetTargetFrameRate(60);
    if (tutorialState->IsComplete(tutorialTreshold)) {
        UILoadingForm::LeaveStartFor(subsequentSceneName);
    } else {
        Orrelin::UI::Management::UIActivityTransition::ChangeTo<UIStartForm>();
        audioManager->PlaySound(introLoop);
    }
}
