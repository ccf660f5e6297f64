#pragma once

#include "engine/ui/Label.h"
#include "foundation/services/time/TimeManager.h"

namespace Utility::TimeManager {

// For developers: P slows the game down and O speeds it up again. A release build switches it off.
class TimeScaleDebug : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;
    void Initialize();

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Step(int steps, std::string_view arrow);

    TimeManager* timeManager = nullptr;
    Ref<Graphic> background;
    Ref<Label> label;
    int _timeScaleIndex = 0;
    std::string _showString;
    float _showT = 0;
};

} // namespace Utility::TimeManager
