/*
 * Places a speech bubble beside a target in the scene and turns on the pointer for that side. Aim
 * works out the wanted position once per dialog, and UpdateDialog then fits the bubble to each
 * piece and calls Place, which keeps it on the screen. The numeric value of RelativePlacement
 * indexes Directions, pointers and pivots alike, so all three must keep the order of that enum.
 */
#include "world/dialog/UIDynamicPlacementDialogForm.h"

#include "engine/content/Fields.h"
#include "engine/content/Validation.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Label.h"
#include "foundation/services/cameras/CameraFacade.h"
#include "foundation/services/utility/Placement.h"

#include <array>

namespace {

constexpr std::array Directions{Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)};
constexpr float ScreenMargin = 16;
constexpr float CornerRoom = 64; // What the pointer keeps clear of at the ends of its side.

} // namespace

void UIDynamicPlacementDialogForm::Describe(Fields& fields) {
    UIDialogForm::Describe(fields);
    fields.Required("dialog", dialog);
    fields.Optional("distance", distance);
    fields.Required("pointers", pointers);
    fields.Required("pivots", pivots);
}

void UIDynamicPlacementDialogForm::Construct(Container& container) {
    UIDialogForm::Construct(container);
    container.Inject(cameraFacade);
}

void UIDynamicPlacementDialogForm::OnValidate(Validation& validation) {
    validation.Check(pointers.size() == Directions.size() && pivots.size() == Directions.size(),
                     "there must be a pointer and a pivot for each of the four sides");
}

void UIDynamicPlacementDialogForm::OnDisplayDialog(const DisplayDialogSignal& signal) {
    if (!HasSpeaker(signal)) {
        // Aim goes first, because the base class starts Open, which leads to Place and reads
        // wantedPosition. It takes the signal as an argument since CurrentSignal() still holds the
        // previous one.
        Aim(signal);
        UIDialogForm::OnDisplayDialog(signal);
    }
}

void UIDynamicPlacementDialogForm::UpdateDialog(int dialogPieceIndex) {
    // The text is set before it is measured, and the bubble is sized before Place reads its
    // rectangle. With a preferred height of 100 and a SizeDelta().y of -40, the bubble becomes 140
    // high.
    RichText& text = *DialogText();
    text.SetText(CurrentSignal().DialogPieces[dialogPieceIndex].Message());

    // The text is stretched over the bubble, whose height is made to fit.
    dialog->SetSize({dialog->Size().x, text.PreferredSize(1) - text.GetRectTransform().SizeDelta().y});
    Place(CurrentSignal().RelativePlacement);
}

void UIDynamicPlacementDialogForm::Aim(const DisplayDialogSignal& signal) {
    Transform* target = signal.TargetTransform ? signal.TargetTransform() : nullptr;
    // Without a target wantedPosition keeps its last value. The dialog still opens, so it can be
    // tapped away and its end is still signalled.
    if (target == nullptr) {
        Log::Error("Missing target for '{}'",
                   signal.DialogPieces.empty() ? "(Missing message)" : signal.DialogPieces.front().Message());
        return;
    }
    wantedPosition =
        Utility::PointBeside(*target, signal.RelativePlacement, GetRectTransform(), cameraFacade->Camera()) +
        Directions.at(static_cast<std::size_t>(signal.RelativePlacement)) * distance;
}

void UIDynamicPlacementDialogForm::Place(RelativePlacement side) const {
    const auto index = static_cast<std::size_t>(side);
    // The pivot must be set before the rectangle is read, as the bubble's min and max are measured
    // from it.
    dialog->SetPivot(pivots.at(index));

    const Rect& screen = GetRectTransform().GetRect();
    const Rect& bubble = dialog->GetRect();
    // On a screen from -400 to 400, a bubble reaching from -100 to 100 may go no further right
    // than 400 - 16 - 100 = 284. If the bubble is too big for both limits, the upper one wins.
    const Vec2 position = glm::min(glm::max(wantedPosition, screen.min + ScreenMargin - bubble.min),
                                   screen.Max() - ScreenMargin - bubble.Max());
    dialog->SetLocalPosition(Vec3(position, 0));

    // When the screen's edge has pushed the bubble aside, the pointer slides back towards the target.
    const Vec2 reach = glm::max(bubble.size / 2.0F - CornerRoom, 0.0F) * (1.0F - glm::abs(Directions.at(index)));
    // The pointer moves only along its own side, since reach is zero in the direction of
    // placement. For a bubble 200 wide placed above or below, reach is 100 - 64 = 36, so a bubble
    // pushed from 300 to 284 moves its pointer by 16. Below a width of 128 the pointer stays put.
    pointers.at(index)->SetAnchoredPosition(glm::clamp(wantedPosition - position, -reach, reach));
    for (std::size_t i = 0; i < pointers.size(); ++i) {
        pointers[i]->Object().SetActive(i == index);
    }
}
