/*
 * Rewinds the title clip whenever the page is shown, then plays it with its sound from the end of
 * that frame, and turns the start form to the letter page once the clip stops.
 */
#include "foundation/start/UITitlePage.h"

#include "engine/content/Fields.h"
#include "foundation/start/StartForms.h"
#include "foundation/start/UILetterPage.h"
#include "ui-framework/UIActivityList.h"

namespace Game::Start {

void UITitlePage::Describe(Fields& fields) {
    UIPage::Describe(fields);
    fields.Required("titleAudio", titleAudio);
}

void UITitlePage::SetVisibility(bool visible, bool immediate) {
    UIPage::SetVisibility(visible, immediate);
    if (visible) {
        animation->Rewind();
        Start(RunTitleSequence());
    }
}

void UITitlePage::OnCreate() {
    // Fetched before the base call, since SetVisibility already uses it.
    animation = GetComponent<ClipPlayer>();
    UIPage::OnCreate();
}

Task<> UITitlePage::RunTitleSequence() {
    co_await EndOfFrame();
    audioManager->PlaySound(titleAudio);
    animation->Play();
    co_await WaitWhile([this] { return animation->IsPlaying(); });
    Orrelin::UI::Management::UIActivityList::Get<UIStartForm>()->SetActivePage<UILetterPage>();
}

} // namespace Game::Start
