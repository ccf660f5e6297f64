#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui-framework/UIObject.h"

// Shows the engine's notices to the player, one at a time, each until it is dismissed.
class NoticeCard : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Orrelin::UI::UIObject> card;
    Ref<Label> message;
    Ref<Button> dismissButton;
};

// Stands in for an advertisement while the house's own client is showing one.
class HouseAdvertisementCard : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnShowingChanged(bool showing);
    Task<> CountDown();

    Ref<Orrelin::UI::UIObject> card;
    Ref<Label> countdown;
    Ref<Button> skipButton;
};
