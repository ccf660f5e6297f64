#include "app/types/Types.h"
#include "ui-framework/EventParentVisibilityChanged.h"
#include "ui-framework/UIActivityTransition.h"
#include "ui-framework/UIBackSystem.h"
#include "ui-framework/UIFormGraphic.h"

void AddUIFrameworkTypes(TypeRegistry& types) {
    using namespace Orrelin::UI;
    types
        .Add<UIObject, UIPage, UIPageAlbum, UIForm, UIFormGraphic, UITransitionSettings, UITransitionSettingsDelayed>();
    types.Add<Events::EventParentVisibilityChanged>();
    types.Add<Management::UIActivityTransition, Management::UIBackSystem>();
}
