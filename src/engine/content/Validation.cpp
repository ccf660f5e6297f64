/*
 * Passes failed checks to Content, together with the node and subject they concern.
 */
#include "engine/content/Validation.h"

#include "engine/content/Content.h"

bool Validation::Check(bool holds, std::string_view fault) const {
    if (!holds) {
        Content::Get().Report(node, subject, fault);
    }
    return holds;
}
