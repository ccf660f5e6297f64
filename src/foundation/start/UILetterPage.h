#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "ui-framework/UIPage.h"

namespace Game::Start {

// The king's letter, one text to a tap, with a picture that darkens as the news does. After it comes the world.
class UILetterPage : public Orrelin::UI::UIPage {
public:
    void Describe(Fields& fields) override;
    void OnValidate(Validation& validation) override;
    void SetVisibility(bool visible, bool immediate) override;

private:
    void OnCreate() override;

    void OnPressButton();
    void SetObjectText(std::size_t index);
    void SetImageTint(std::size_t index, bool tween);

    Ref<Button> button;
    std::vector<Ref<SceneObject>> textObjects;
    Ref<Image> imageTintable;
    Color colorFrom;
    Color colorTo;
    std::size_t textIndex = 0;
    double timeLastTap = 0;
};

} // namespace Game::Start
