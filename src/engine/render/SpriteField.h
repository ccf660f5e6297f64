#pragma once

#include "engine/render/Sprite.h"

struct FieldSource;

// A sprite is authored as its id: the path of its drawing below content/art, without the extension.
void ReadField(const FieldSource& source, const Sprite*& sprite);
