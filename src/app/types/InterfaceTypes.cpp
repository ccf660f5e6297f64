/*
 * Registers the engine's own interface types, from canvas and text to layout groups and controls.
 * The ui-framework and ui-effects types have functions of their own, so UIScrollRect is registered
 * apart from the ScrollRect here.
 */
#include "app/types/Types.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Occluder.h"
#include "engine/ui/UILine.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/LayoutGroups.h"

void AddInterfaceTypes(TypeRegistry& types) {
    types.Add<Canvas, CanvasGroup, EventSystem, Mask, Occluder>();
    types.Add<HitArea, Image, Label, RichText, UILine>();
    types.Add<ContentSizeFitter, GridLayoutGroup, HorizontalLayoutGroup, LayoutElement, VerticalLayoutGroup>();
    types.Add<Button, Scrollbar, ScrollRect, Slider, Toggle, ToggleGroup>();
}
