/*
 * Reads a sprite field by looking up its id in the SpriteLibrary; if the node is refused or the id
 * is unknown, the field keeps its value.
 */
#include "engine/render/SpriteField.h"

#include "engine/content/FieldSource.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"

#include <fmt/core.h>

void ReadField(const FieldSource& source, const Sprite*& sprite) {
    if (!source.Expect(source.node.IsScalar(), "the id of a sprite")) {
        return;
    }
    if (const Sprite* found = Engine::Service<SpriteLibrary>().Find(source.node.text)) {
        sprite = found;
    } else {
        source.Fail(fmt::format("there is no sprite '{}'", source.node.text));
    }
}
