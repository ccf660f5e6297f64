#include "app/types/Types.h"

void AddBattleTypes(TypeRegistry& types) {
    types.Add<>();
}
