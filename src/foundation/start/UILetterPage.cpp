/*
 * Walks through a list of texts, one active at a time, and moves an image's tint from one colour
 * towards another in step. Showing the page displays the first text and starts preparing the next
 * scene; the tap that passes the last text switches to the loading form.
 */
#include "foundation/start/UILetterPage.h"

#include "engine/animation/Tweens.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneManager.h"
#include "foundation/start/StartForms.h"

namespace Game::Start {
namespace {

constexpr double TapInterval = 0.5;
constexpr float TintTime = 1;
constexpr const char* NextScene = "World";

} // namespace

void UILetterPage::Describe(Fields& fields) {
    UIPage::Describe(fields);
    fields.Required("button", button);
    fields.Required("textObjects", textObjects);
    fields.Required("imageTintable", imageTintable);
    fields.Required("colorFrom", colorFrom);
    fields.Required("colorTo", colorTo);
}

void UILetterPage::OnValidate(Validation& validation) {
    // SetImageTint divides by the size less one, which a single text would make zero.
    validation.Check(textObjects.size() >= 2, "a letter needs at least two texts");
}

void UILetterPage::SetVisibility(bool visible, bool immediate) {
    UIPage::SetVisibility(visible, immediate);
    if (visible) {
        // Counts as a tap, so a press in the first half second is ignored.
        timeLastTap = Time::Now();
        SetObjectText(0);
        SetImageTint(0, false);
        // The letter takes a while to read.
        SceneManager::Get().Prepare(NextScene);
    }
}

void UILetterPage::OnCreate() {
    Listen(button->onClick, &UILetterPage::OnPressButton);
    UIPage::OnCreate();
}

void UILetterPage::OnPressButton() {
    // With three texts, the third accepted tap raises textIndex to 3, which hides them all and
    // leaves; the size test then drops further taps.
    if (Time::Now() - timeLastTap < TapInterval || textIndex >= textObjects.size()) {
        return;
    }
    timeLastTap = Time::Now();
    SetObjectText(++textIndex);
    SetImageTint(textIndex, true);
    if (textIndex == textObjects.size()) {
        UILoadingForm::LeaveStartFor(NextScene);
    }
}

void UILetterPage::SetObjectText(std::size_t index) {
    for (std::size_t i = 0; i < textObjects.size(); ++i) {
        textObjects[i]->SetActive(i == index);
    }
}

void UILetterPage::SetImageTint(std::size_t index, bool tween) {
    const Color color =
        Math::Lerp(colorFrom, colorTo, static_cast<float>(index) / static_cast<float>(textObjects.size() - 1));
    Tween::KillAll(*imageTintable);
    if (tween) {
        Tweens::Tint(*imageTintable, color, TintTime);
    } else {
        imageTintable->SetColor(color);
    }
}

} // namespace Game::Start
