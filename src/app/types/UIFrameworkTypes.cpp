/*
 * Registers the interface framework's forms, pages and albums, its transitions, scrolling and
 * event components, and its test types. The engine's own controls are not among them, as
 * AddInterfaceTypes has those.
 */
#include "app/types/Types.h"
#include "ui-framework/AnimatorParameterUtility.h"
#include "ui-framework/EventAudio.h"
#include "ui-framework/EventObjects.h"
#include "ui-framework/EventParentVisibilityChanged.h"
#include "ui-framework/UIActivityTransition.h"
#include "ui-framework/UIBackSystem.h"
#include "ui-framework/UIFormGraphic.h"
#include "ui-framework/testing/UITestVisual.h"

void AddUIFrameworkTypes(TypeRegistry& types) {
    using namespace Orrelin::UI;
    using namespace Orrelin::UI::Events;
    using namespace Orrelin::UI::Testing;
    types
        .Add<UIObject, UIPage, UIPageAlbum, UIForm, UIFormGraphic, UITransitionSettings, UITransitionSettingsDelayed>();
    types.Add<UIScrollRect, UIScrollbarListener, UIScrollRectElementIgnore, AnimatorParameterUtility>();
    types.Add<EventParentVisibilityChanged, EventAudio, EventObjectTrigger, EventPopBookmark, EventScrollRectFocus>();
    types.Add<EventChangeFormTo, EventChangePageTo, EventSetFormVisibility, EventSetPageVisibility>();
    // The test types are registered along with the rest, with no condition around them.
    types.Add<UITestRunner, UITestTypeRandom, UITestIgnore, UITestVisual, UITestVisualItem>();
    // Management is not opened above, so it is written out.
    types.Add<Management::UIActivityTransition, Management::UIBackSystem>();
}
