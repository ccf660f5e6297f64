#include "app/types/Types.h"
#include "ui-framework/UIActivityTransition.h"
#include "ui-framework/UIBackSystem.h"
#include "ui-framework/UIFormGraphic.h"

void AddUIFrameworkTypes(TypeRegistry& types) {
    using namespace Orrelin::UI;
    types
        .Add<UIObject, UIPage, UIPageAlbum, UIForm, UIFormGraphic, UITransitionSettings, UITransitionSettingsDelayed>();
    types.Add<Management::UIActivityTransition, Management::UIBackSystem>();
}
