/*
 * Builds a new registry on each call by passing it through the fourteen Add functions. One that is
 * left out here still compiles, but its types go unregistered.
 */
#include "app/types/Types.h"

TypeRegistry AllTypes() {
    TypeRegistry types;
    AddRenderTypes(types);
    AddAudioTypes(types);
    AddAnimationTypes(types);
    AddInterfaceTypes(types);
    AddUIFrameworkTypes(types);
    AddUIEffectTypes(types);
    AddFoundationTypes(types);
    AddDataTypes(types);
    AddRuleTypes(types);
    AddBattleTypes(types);
    AddWorldTypes(types);
    AddMetaTypes(types);
    AddMetaFormTypes(types);
    AddGuideTypes(types);
    return types;
}
