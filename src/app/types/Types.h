/*
 * Declares AllTypes and the functions that fill its registry, split by area of the game. Each adds
 * to the registry that it is given and is defined in a file of its own. A new one must also be
 * called from AllTypes.
 */
#pragma once

#include "engine/content/TypeRegistry.h"

// Every component and asset type that the game's content may name.
TypeRegistry AllTypes();

void AddRenderTypes(TypeRegistry& types);
void AddAudioTypes(TypeRegistry& types);
void AddAnimationTypes(TypeRegistry& types);
void AddInterfaceTypes(TypeRegistry& types);
void AddUIFrameworkTypes(TypeRegistry& types);
void AddUIEffectTypes(TypeRegistry& types);
void AddFoundationTypes(TypeRegistry& types);
void AddDataTypes(TypeRegistry& types);
void AddRuleTypes(TypeRegistry& types);
void AddBattleTypes(TypeRegistry& types);
void AddWorldTypes(TypeRegistry& types);
void AddMetaTypes(TypeRegistry& types);
void AddMetaFormTypes(TypeRegistry& types);
void AddGuideTypes(TypeRegistry& types);
