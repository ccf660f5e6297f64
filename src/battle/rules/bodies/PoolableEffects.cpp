/*
 * Reads the death effect's optional sound and plays it when the effect is enabled.
 */
#include "battle/rules/bodies/PoolableEffects.h"

#include "engine/content/Fields.h"
#include "foundation/services/audio/AudioManager.h"
#include "foundation/services/audio/AudioReference.h"

namespace Game::Core {

void PoolableDeathEffect::Describe(Fields& fields) {
    fields.Optional("appearSound", appearSound);
}

void PoolableDeathEffect::Construct(Container& container) {
    container.Inject(audioManager);
}

// Tied to enabling and not to construction, so that an instance reused from the pool sounds again.
void PoolableDeathEffect::OnEnable() {
    if (appearSound != nullptr) {
        audioManager->PlaySound(appearSound);
    }
}

} // namespace Game::Core
