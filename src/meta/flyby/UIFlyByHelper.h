#pragma once

#include "engine/async/Owner.h"
#include "engine/di/Container.h"
#include "foundation/GameTypes.h"
#include "meta/flyby/UIFlyByItem.h"

namespace UI::Utilities {

// Gives a currency one unit at a time, as its icons reach the status bar. What is still in the air is written down in
// the save, and is paid out when the scene goes or, after a kill, at the next start.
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

private:
    void OnArrived(PlayerInventoryCurrencyObject& currency) const;

    const PlayerInventoryCurrencyCollection* currencies;
    UIFlyByItem::Factory* flybyFactory = nullptr;
    AudioManager* audioManager = nullptr;
    Ref<Transform> parent;
};

// Marks the transform under which the icons fly.
class UIFlyByParent : public Component {
public:
    void Construct(Container& container) override { container.Inject(flyByHelper); }

private:
    void OnCreate() override { flyByHelper->SetParent(&GetTransform()); }
    void OnDestroy() override { flyByHelper->Settle(); }

    UIFlyByHelper* flyByHelper = nullptr;
};

} // namespace UI::Utilities
