#pragma once

#include "engine/content/FieldSource.h"
#include "engine/scene/RectTransform.h"

// Reads an object's `rect`: an anchor's name alone, or a map of anchor, anchorMin, anchorMax, pivot, inset, pos and
// size.
void ReadField(const FieldSource& source, RectTransform::Placement& placement);
