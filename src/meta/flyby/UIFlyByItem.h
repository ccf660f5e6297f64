#pragma once

#include "engine/di/MemoryPool.h"
#include "engine/ui/Image.h"

#include <functional>

namespace UI::Utilities {

// An icon that bursts out of its source and flies to its target. A hundred may be under way at once, so each moves
// itself instead of making tweens.
class UIFlyByItem : public Component {
public:
    using Factory = MemoryPool<UIFlyByItem>;

    void Describe(Fields& fields) override;

    void OnSpawned(const Sprite* icon, Transform& parent, Transform& source, Transform& flyTarget,
                   std::function<void()> arrived, Factory& owner);
    void OnDespawned();

private:
    void OnUpdate() override;

    Ref<Image> img;
    // Ranges to draw from: milliseconds, and canvas units for the size.
    Vec2Int initialWait{0};
    Vec2Int explosionSize{0};
    Vec2Int explosionTime{0};
    Vec2Int travelTime{0};
    Vec3 explosionScale{1};

    Ref<Factory> pool;
    Ref<Transform> target;
    std::function<void()> onArrived;
    Vec3 startPoint{0};
    Vec3 burstPoint{0};
    // Seconds since the burst began, so negative during the wait.
    float age = 0;
    float burstSeconds = 0;
    float travelSeconds = 0;
};

} // namespace UI::Utilities
