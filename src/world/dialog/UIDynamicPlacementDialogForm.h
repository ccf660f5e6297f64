#pragma once

#include "world/dialog/UIDialogForm.h"

namespace Cameras {
class CameraFacade;
} // namespace Cameras

// Takes the dialogs without a speaker: a bubble that points at its target from one side, and stays on the screen.
class UIDynamicPlacementDialogForm : public UI::Forms::UIDialogForm {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;
    void OnValidate(Validation& validation) override;

private:
    void OnDisplayDialog(const DisplayDialogSignal& signal) override;
    void UpdateDialog(int dialogPieceIndex) override;
    void Aim(const DisplayDialogSignal& signal);
    void Place(RelativePlacement side) const;

    Ref<RectTransform> dialog;
    float distance = 0;
    std::vector<Ref<RectTransform>> pointers; // These two have an entry for each RelativePlacement.
    std::vector<Vec2> pivots;

    Cameras::CameraFacade* cameraFacade = nullptr;
    Vec2 wantedPosition{0};
};
