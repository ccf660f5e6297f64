#include "meta/flyby/UIFlyByItem.h"

#include "engine/animation/Ease.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/services/RandomDraws.h"

namespace UI::Utilities {

namespace {

float DrawSeconds(Vec2Int milliseconds) {
    return static_cast<float>(Utility::Rnd(Random::Cosmetic(), milliseconds)) / 1000;
}

} // namespace

void UIFlyByItem::Describe(Fields& fields) {
    fields.Required("img", img);
    fields.Optional("initialWait", initialWait);
    fields.Optional("explosionSize", explosionSize);
    fields.Optional("explosionTime", explosionTime);
    fields.Optional("travelTime", travelTime);
    fields.Optional("explosionScale", explosionScale);
}

void UIFlyByItem::OnSpawned(const Sprite* icon, Transform& parent, Transform& source, Transform& flyTarget,
                            std::function<void()> arrived, Factory& owner) {
    pool = &owner;
    target = &flyTarget;
    onArrived = std::move(arrived);

    const Vec2 start =
        source.AsRect() != nullptr ? source.Position() : Camera::Main()->WorldToScreen(source.Position());
    Random& random = Random::Cosmetic();
    const Vec2 burst{random.Range(-explosionSize.x, explosionSize.x), random.Range(-explosionSize.y, explosionSize.y)};
    startPoint = Vec3(start, 0);
    burstPoint = Vec3(start + burst * Canvas::ScaleFactor(), 0);
    age = -DrawSeconds(initialWait);
    burstSeconds = DrawSeconds(explosionTime);
    travelSeconds = DrawSeconds(travelTime);

    img->SetSprite(icon);
    GetTransform().SetParent(parent);
    GetTransform().SetLocalScale(Vec3(1));
    GetTransform().SetPosition(startPoint);
}

void UIFlyByItem::OnDespawned() {
    img->SetSprite(nullptr);
}

void UIFlyByItem::OnUpdate() {
    age += Time::Delta();
    Transform& transform = GetTransform();
    if (!target || age >= burstSeconds + travelSeconds) {
        onArrived();
        pool->Despawn(*this);
    } else if (age >= burstSeconds) {
        const float t = Eased(Ease::InExpo, (age - burstSeconds) / travelSeconds);
        transform.SetPosition(Math::Lerp(burstPoint, target->Position(), t));
        transform.SetLocalScale(Math::Lerp(explosionScale, Vec3(1), t));
    } else if (age > 0) {
        const float t = Eased(Ease::OutExpo, age / burstSeconds);
        transform.SetPosition(Math::Lerp(startPoint, burstPoint, t));
        transform.SetLocalScale(Math::Lerp(Vec3(1), explosionScale, t));
    }
}

} // namespace UI::Utilities
