#include "meta/flyby/UIFlyByHelper.h"

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/Batcher.h"
#include "engine/scene/SceneManager.h"
#include "foundation/data/inventory/InventoryCollections.h"
#include "foundation/data/inventory/InventoryItems.h"
#include "foundation/services/Saturate.h"
#include "foundation/services/audio/AudioManager.h"

namespace UI::Utilities {

namespace {

std::string InFlightKey(const PlayerInventoryCurrencyObject& currency) {
    return "InFlight" + currency.AssetName();
}

// Takes up to `units` out of the air, and gives how many it took: they are for the purse. Called inside a
// transaction, so that a kill finds both changes or neither.
int TakeFromTheAir(const PlayerInventoryCurrencyObject& currency, int units) {
    auto& preferences = Engine::Service<Preferences>();
    const std::string key = InFlightKey(currency);
    const int inFlight = preferences.GetInt(key);
    const int taken = std::min(units, inFlight);
    if (taken <= 0) {
        return 0;
    }
    preferences.SetInt(key, inFlight - taken);
    return taken;
}

void Credit(PlayerInventoryCurrencyObject& currency, int units) {
    if (const int taken = TakeFromTheAir(currency, units); taken > 0) {
        currency.AddAmount(taken);
    }
}

// An upright icon that is one quad is drawn with the others in flight, and not by itself. Its transform is then
// left where it set off, since nothing draws from it.
std::optional<Quad> TakeQuad(Image& image) {
    const VertexBuffer& mesh = image.GetMesh();
    const bool drawnByLayer = image.GetColor().a > 0 && image.GetTransform().LocalRotation() == Quat(1, 0, 0, 0) &&
                              mesh.Vertices().size() == 4 && std::ranges::equal(mesh.Indices(), QuadIndices);
    image.SetEnabled(!drawnByLayer);
    if (!drawnByLayer) {
        return std::nullopt;
    }
    Quad quad;
    std::ranges::copy(image.DrawnVertices(), quad.begin());
    return quad;
}

} // namespace

void UIFlyByHelper::Construct(Container& container) {
    container.Inject(flybyFactory, audioManager);
}

void UIFlyByHelper::Initialize() {
    Settle();
    // The next scene brings a store of its own, which must start from the full amounts.
    Listen(SceneManager::Get().onSceneLoading, [this] { Settle(); });
}

Task<> UIFlyByHelper::Give(Ref<Transform> source, PlayerInventoryCurrencyObject* currency, int amount) {
    auto& preferences = Engine::Service<Preferences>();
    const std::string key = InFlightKey(*currency);
    preferences.SetInt(key, Utility::Saturate(std::int64_t{std::max(0, preferences.GetInt(key))} + amount));
    preferences.Save();

    const Ref<Transform> target = currency->CurrentFlyByTarget();
    if (!parent || !target) {
        const Preferences::Transaction transaction;
        Credit(*currency, amount);
        co_return;
    }
    const auto underWay = std::make_shared<int>(std::max(amount, 0));
    for (int i = 0; i < amount; ++i) {
        UIFlyByItem& icon = flybyFactory->Create(currency->Icon(), *parent, *source, *target);
        Image& image = icon.Img();
        const std::optional<Quad> quad = TakeQuad(image);
        flights.push_back({icon.GetCourse(), quad, image.ShownSprite(), image.DrawnTint(), image.Additive(), &icon,
                           &icon.GetTransform(), parent.Get(), currency, underWay});
    }
    if (!flights.empty() && !std::exchange(flying, true)) {
        Start(Fly());
    }
    co_await WaitUntil([&underWay] { return *underWay == 0; });
}

void UIFlyByHelper::Settle() const {
    const Preferences::Transaction transaction;
    for (PlayerInventoryCurrencyObject* currency : currencies->Currencies()) {
        Credit(*currency, std::numeric_limits<int>::max());
    }
}

Task<> UIFlyByHelper::Fly() {
    while (!flights.empty()) {
        co_await NextFrame();
        Step(Time::Delta());
    }
    flying = false;
}

void UIFlyByHelper::Step(float seconds) {
    arrivals.clear();
    const Transform* spaceOwner = nullptr;
    ParentSpace space;
    // The icons of one gift share their target, and lie side by side.
    const Transform* lastTarget = nullptr;
    Vec3 targetPoint(0);
    std::erase_if(flights, [&](Flight& flight) {
        // An icon that went with its scene has been paid for by Settle.
        if (UIFlyByItem* icon = flight.icon.Get()) {
            if (flight.above != spaceOwner) {
                space = ParentSpace::Of(*flight.above);
                spaceOwner = flight.above;
            }
            const Transform* target = flight.course.target.Get();
            if (target != lastTarget && target != nullptr) {
                targetPoint = target->Position();
                lastTarget = target;
            }
            // An icon whose target has gone lands at once.
            if (target != nullptr && !flight.course.Advance(seconds, targetPoint, space)) {
                if (!flight.quad) {
                    flight.course.Place(*flight.transform);
                }
                return false;
            }
            // A fault in the pool's hooks leaves the others flying, and this one to try again next frame.
            bool arrived = false;
            Log::Guard([&] {
                icon->Arrive();
                arrived = true;
            });
            if (!arrived) {
                return false;
            }
            const auto counted = std::ranges::find(arrivals, flight.currency, &Arrivals::currency);
            if (counted != arrivals.end()) {
                ++counted->units;
            } else {
                arrivals.push_back({flight.currency, 1});
            }
        }
        --*flight.underWay;
        return true;
    });
    if (arrivals.empty()) {
        return;
    }
    {
        Preferences::Transaction transaction;
        // Whether a unit is in the air or in the purse, the save owes it, so a kill before the next save loses none.
        transaction.PutOffSave();
        // Each icon adds its own unit, as the player counts them. A listener of one purse that fails keeps neither
        // the other units nor the sounds from their due.
        for (const auto& [currency, units] : arrivals) {
            int taken = 0;
            Log::Guard([&] { taken = TakeFromTheAir(*currency, units); });
            for (int i = 0; i < taken; ++i) {
                Log::Guard([&] { currency->AddAmount(1); });
            }
        }
    }
    for (const auto& [currency, units] : arrivals) {
        if (currency->AcquisitionSound() != nullptr) {
            for (int i = 0; i < units; ++i) {
                Log::Guard([&] { audioManager->PlaySound(currency->AcquisitionSound()); });
            }
        }
    }
}

void UIFlyByHelper::PlaceIcons() const {
    for (const Flight& flight : flights) {
        if (flight.icon) {
            flight.course.Place(*flight.transform);
        }
    }
}

void UIFlyByHelper::Draw(Batcher& batcher, const Transform& layer, float groupAlpha) {
    const Mat4& above = layer.LocalToWorld();
    for (const Flight& flight : flights) {
        if (!flight.quad || flight.above != &layer || !flight.icon) {
            continue;
        }
        // The matrix that the icon's transform would make, from what this step gave it: the layer's own, scaled and
        // moved, which is what multiplying by the icon's upright local matrix comes to.
        Mat4 matrix = above;
        for (int axis = 0; axis < 3; ++axis) {
            matrix[axis] *= flight.course.scale[axis];
        }
        matrix[3] = above * Vec4(flight.course.position, 1);
        batcher.Draw(
            *flight.quad, QuadIndices, flight.sprite,
            {.matrix = matrix, .tint = flight.tint.WithAlpha(flight.tint.a * groupAlpha), .additive = flight.additive});
    }
}

} // namespace UI::Utilities
