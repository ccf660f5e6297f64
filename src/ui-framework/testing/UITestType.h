#pragma once

#include "engine/content/DataAsset.h"
#include "engine/core/Random.h"
#include "engine/ui/controls/Selectable.h"

namespace Orrelin::UI::Testing {

class UITestRunner;

// Controls on this object or below it are never chosen.
class UITestIgnore : public Component {};

// Decides, frame by frame, what a UITestRunner does to the active controls.
class UITestType : public DataAsset {
public:
    virtual void Start() = 0;
    virtual void Tick(UITestRunner& runner, std::span<Selectable* const> selectables) = 0;
    virtual bool IsRunning() const = 0;
};

// Clicks one of the controls that can be reached, every `delay` seconds of real time, until it is stopped.
class UITestTypeRandom : public UITestType {
public:
    void Describe(Fields& fields) override;

    void Start() override { lastUpdateTime = -std::numeric_limits<double>::infinity(); }
    void Tick(UITestRunner& runner, std::span<Selectable* const> selectables) override;
    bool IsRunning() const override { return true; }

private:
    void GetAllValidSelectables(std::span<Selectable* const> selectables);

    float delay = 0.25F;
    float minClickDuration = 0;
    float maxClickDuration = 1;
    double lastUpdateTime = 0;
    // Its own, so that a seed gives the same clicks whatever the game draws.
    Random random;
    std::vector<Selectable*> validSelectables;
};

} // namespace Orrelin::UI::Testing
