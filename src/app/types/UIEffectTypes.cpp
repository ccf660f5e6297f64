/*
 * Registers the effects for interface graphics: gradients, flips, cones and other shapes, image
 * fills and text effects. They share the UIEffects namespace, which is opened so that the names
 * can stand alone.
 */
#include "app/types/Types.h"
#include "ui-effects/Cones.h"
#include "ui-effects/Flips.h"
#include "ui-effects/Gradients.h"
#include "ui-effects/ImageFills.h"
#include "ui-effects/RadialShapes.h"
#include "ui-effects/UIAnimationTextType.h"
#include "ui-effects/UIBendText.h"
#include "ui-effects/UITextFill.h"

void AddUIEffectTypes(TypeRegistry& types) {
    using namespace UIEffects;
    types.Add<UIGradient, UIHorizontalGradient, UIVerticalGradient, UIFlip, UIFlipUVs>();
    types.Add<UIGlow, UICircleLine, UICone, UITopCone, UITriangle>();
    types.Add<UIMirrorFill, UIMesh, UISlicedImage, UINativeImage>();
    types.Add<UITextFill, UIBendText, UIAnimationTextType>();
}
