#pragma once

#include "engine/content/ObjectTemplate.h"
#include "ui-framework/testing/UITestRunner.h"

#include <map>

class Animator;

namespace Orrelin::UI::Testing {

class UITestVisual;

// The marker of one input. Its animator gets each event's number as "State", and ends with the event OnAnimatorReturn.
class UITestVisualItem : public Component {
public:
    // -1 while it marks nothing.
    int Id() const { return id; }

    void SetTarget(UITestVisual& overlay, const UITestInputType& target);
    void SetEventType(ETestEvents testEvent) const;
    void OnAnimatorReturn();

private:
    static constexpr std::string_view ID_STATE = "State";

    void OnCreate() override;

    Ref<Animator> animator;
    Ref<UITestVisual> visual;
    int id = -1;
};

// Shows, over everything else, a marker on each control that the runner on its object is working.
class UITestVisual : public Component {
public:
    void Describe(Fields& fields) override;

    void Return(UITestVisualItem& item);

private:
    void OnCreate() override;
    void OnPlayingChanged(bool isPlaying);
    void OnCommand(const UITestInputType& inputType, ETestEvents eventType);
    UITestVisualItem& GetAvailable();
    void MakeMarker();

    Template<UITestVisualItem> marker;
    Ref<SceneObject> objPlaying;
    std::vector<Ref<UITestVisualItem>> available;
    std::vector<Ref<UITestVisualItem>> unavailable;
    std::map<int, Ref<UITestVisualItem>> table;
    int availableCount = 0;
    Subscription commands;
};

} // namespace Orrelin::UI::Testing
