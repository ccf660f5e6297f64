/*
 * Binds a speaker's type, name, portrait and sounds to content keys, all optional. The members
 * start from the header's values, which are KingAllan and Always rather than None and Never.
 */
#include "foundation/data/dialog/DialogCharacter.h"

#include "engine/content/Fields.h"
#include "engine/render/SpriteField.h"
#include "foundation/services/audio/AudioReference.h"

namespace Data {

void DialogCharacter::Describe(Fields& fields) {
    fields.Optional("_characterBaseType", _characterBaseType);
    fields.Optional("title", title);
    fields.Optional("characterImg", characterImg);
    fields.Optional("appearSound", appearSound);
    fields.Optional("exitSound", exitSound);
    fields.Optional("_utterances", _utterances);
    fields.Optional("_playSound", _playSound);
}

} // namespace Data
