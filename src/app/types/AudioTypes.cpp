#include "app/types/Types.h"

void AddAudioTypes(TypeRegistry& types) {
    types.Add<>();
}
