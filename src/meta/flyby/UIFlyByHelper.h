#pragma once

#include "engine/async/Owner.h"
#include "engine/di/Container.h"
#include "engine/ui/Graphic.h"
#include "foundation/GameTypes.h"
#include "meta/flyby/UIFlyByItem.h"

#include <memory>
#include <optional>
#include <vector>

namespace UI::Utilities {

// Gives a currency one unit at a time, as its icons reach the status bar. What is still in the air is written down in
// the save, and is paid out when the scene goes or, after a kill, at the next start. One flow moves all icons, and the
// layer they fly in draws them; the units that arrive in one frame leave the air together, and each then adds its own.
class UIFlyByHelper : public Owner {
public:
    // Only these currencies can be given.
    explicit UIFlyByHelper(const PlayerInventoryCurrencyCollection* currencies) : currencies(currencies) {}

    void Construct(Container& container);
    void Initialize();

    Ref<Transform> Parent() const { return parent; }
    void SetParent(Ref<Transform> value) { parent = value; }

    // The amount is written down before the first wait. Ends when all its icons are gone.
    Task<> Give(Ref<Transform> source, PlayerInventoryCurrencyObject* currency, int amount);

    // Credits everything that is still in the air.
    void Settle() const;

    // Puts the transforms of the icons that the layer draws where they are drawn; in flight, only the icons that draw
    // themselves are moved.
    void PlaceIcons() const;

    // Draws the icons that fly under `layer`, in the order in which they set off, as their images would.
    void Draw(Batcher& batcher, const Transform& layer, float groupAlpha);

private:
    // What a frame needs of an icon, side by side with the others.
    struct Flight {
        UIFlyByItem::Course course;
        // The icon's quad, which it no longer draws itself, as it looked when it set off.
        std::optional<Quad> quad;
        const Sprite* sprite;
        Color tint;
        bool additive;
        Ref<UIFlyByItem> icon;
        Transform* transform;
        // The icon's parent, which lives at least as long as the icon.
        const Transform* above;
        PlayerInventoryCurrencyObject* currency;
        // The icons of its Give that are still under way.
        std::shared_ptr<int> underWay;
    };

    struct Arrivals {
        PlayerInventoryCurrencyObject* currency;
        int units;
    };

    Task<> Fly();
    void Step(float seconds);

    const PlayerInventoryCurrencyCollection* currencies;
    std::vector<Flight> flights;
    // Kept between frames, so that a frame with arrivals allocates nothing.
    std::vector<Arrivals> arrivals;
    bool flying = false;
    UIFlyByItem::Factory* flybyFactory = nullptr;
    AudioManager* audioManager = nullptr;
    Ref<Transform> parent;
};

// Marks the transform under which the icons fly, and draws them there.
class UIFlyByParent : public Graphic {
public:
    void Construct(Container& container) override { container.Inject(flyByHelper); }

    void Draw(Batcher& batcher, float groupAlpha) override { flyByHelper->Draw(batcher, GetTransform(), groupAlpha); }

protected:
    void PopulateMesh(VertexBuffer& /*mesh*/) override {}

private:
    void OnCreate() override { flyByHelper->SetParent(&GetTransform()); }
    void OnDestroy() override { flyByHelper->Settle(); }

    UIFlyByHelper* flyByHelper = nullptr;
};

} // namespace UI::Utilities
