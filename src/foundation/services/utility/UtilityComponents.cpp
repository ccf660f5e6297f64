/*
 * Small independent components: one turns its object every frame, while the other two apply their
 * state once on creation and again whenever their source changes.
 */
#include "foundation/services/utility/UtilityComponents.h"

#include "engine/content/Fields.h"
#include "engine/core/Screen.h"
#include "engine/scene/RectTransform.h"

void RotateObject::Describe(Fields& fields) {
    fields.Optional("Axis", Axis);
    fields.Optional("Speed", Speed);
}

void RotateObject::OnUpdate() {
    // With a speed of 90, a frame of 0.02 seconds turns 1.8 degrees. Normalizing keeps rounding
    // errors from building up over many frames.
    GetTransform().SetRotation(glm::normalize(Math::Euler(Axis * Time::Delta() * Speed) * GetTransform().Rotation()));
}

namespace Utility {

void SafeAreaAdjustment::OnCreate() {
    Listen(Screen::Resized(), &SafeAreaAdjustment::Fit);
    Fit();
}

void SafeAreaAdjustment::Fit() {
    const Rect area = Screen::SafeArea();
    // Anchors are fractions of the screen: an area from y 100 to 1900 on a height of 2000 gives
    // 0.05 to 0.95.
    GetRectTransform().SetAnchors(area.min / Screen::Size(), area.Max() / Screen::Size());
}

void CopyText::Describe(Fields& fields) {
    fields.Optional("self", self);
    fields.Required("target", target);
}

void CopyText::OnCreate() {
    // Without an assigned label, the one on the same object is used.
    if (!self) {
        self = GetComponent<Label>();
    }
    const auto copy = [this] { self->SetText(target->Text()); };
    Listen(target->onTextChanged, copy);
    copy();
}

} // namespace Utility
