#include "foundation/data/dialog/DialogCharacter.h"

#include "engine/content/Fields.h"
#include "engine/render/SpriteField.h"

namespace Data {

void DialogCharacter::Describe(Fields& fields) {
    fields.Optional("_characterBaseType", characterBaseType);
    fields.Optional("title", title);
    fields.Optional("characterImg", characterImg);
    fields.Optional("_playSound", playSound);
}

} // namespace Data
