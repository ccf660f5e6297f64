#include "app/types/Types.h"

void AddUIEffectTypes(TypeRegistry& types) {
    types.Add<>();
}
