/*
 * Keeps up to maxDice dice on show and the rest waiting in extraDice, with a counter for them. Set
 * fills it from the stored dice array, CreateNewDice turns won currency into stored dice one by
 * one, and OnDieAllocated refills a freed place from the front of the queue. The shown list
 * changes only in AddDie and RemoveDie, which also update the tray's visibility; OnUpdate then
 * spreads the dice afresh.
 */
#include "meta/dice/MetaDiceTray.h"

#include "engine/animation/Tweens.h"
#include "engine/async/Wait.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/preferences/Preferences.h"
#include "foundation/data/dice/MetaDie.h"
#include "foundation/data/dice/RuntimeDiceArray.h"
#include "foundation/data/inventory/InventoryCollections.h"
#include "foundation/data/inventory/InventoryItems.h"
#include "foundation/services/audio/AudioManager.h"
#include "foundation/signals/MetaSignals.h"

#include <map>

namespace Meta {

namespace {

constexpr float SettleTime = 1;

} // namespace

void MetaDiceTray::Describe(Fields& fields) {
    fields.Required("diceCollection", diceCollection);
    fields.Optional("diceAddDelay", diceAddDelay);
    fields.Optional("spacingDice", spacingDice);
    fields.Optional("maxDice", maxDice);
    fields.Required("_diceTray", _diceTray);
    fields.Required("_extraDiceBackground", _extraDiceBackground);
    fields.Required("_extraDiceCount", _extraDiceCount);
    fields.Required("_extraDiceCountIcon", _extraDiceCountIcon);
    fields.Optional("_fadeTime", _fadeTime);
    fields.Optional("_diceTrayAlpha", _diceTrayAlpha);
    fields.Required("diceAppearSound", diceAppearSound);
    fields.Required("_townUI", _townUI);
}

void MetaDiceTray::Construct(Container& container) {
    container.Inject(signalBus, audioManager, runtimeDiceArray, diceFactory);
}

Task<> MetaDiceTray::CreateNewDice() {
    // Sorted by type, so dice of one type arrive together; a multimap, as several currencies may
    // share a type.
    std::multimap<DiceType, PlayerInventoryDiceCurrency*> won;
    for (PlayerInventoryDiceCurrency* currency : diceCollection->DiceCurrencies()) {
        if (currency->Amount() > 0) {
            won.emplace(currency->DiceType(), currency);
        }
    }
    if (!won.empty()) {
        audioManager->PlaySound(diceAppearSound);
    }

    for (const auto& [type, currency] : won) {
        while (currency->Amount() > 0) {
            {
                // The count goes down and the die is stored in one transaction. The block ends it
                // before the delay, so it is not held open while the coroutine waits.
                const Preferences::Transaction transaction;
                currency->AddAmount(-1);
                StoreDie(std::make_shared<MetaDie>(type, *currency->DiceFaces()));
            }
            co_await Delay(diceAddDelay);
        }
    }
    co_await Delay(SettleTime);
    // Fired even when nothing was won, as the buildings wait for it before they show upgrades that
    // ended earlier.
    signalBus->Fire<DiceAddedToTraySignal>();
}

void MetaDiceTray::CreateExistingDice() {
    for (const auto& metaDie : runtimeDiceArray->Items()) {
        AddDie(metaDie, false);
    }
    if (metaDiceList.empty()) {
        // No AddDie has updated the tray in this case, so it is hidden here; forced, because
        // _visible may already be false.
        UpdateTrayVisibility(true, true);
    }
}

void MetaDiceTray::Set() {
    CreateExistingDice();
    // Instant, and so it also ends any fade that AddDie began for dice beyond the limit.
    UpdateExtraDiceCounter(true);
}

void MetaDiceTray::Unset() {
    while (!metaDiceList.empty()) {
        RemoveDie(*metaDiceList.back().die, true);
    }
    extraDice.clear();
}

void MetaDiceTray::StoreDie(const std::shared_ptr<MetaDie>& metaDie) {
    Data::MetaDice dice = runtimeDiceArray->Items();
    dice.push_back(metaDie);
    runtimeDiceArray->SetItems(std::move(dice));
    AddDie(metaDie, true);
}

void MetaDiceTray::AddDie(std::shared_ptr<MetaDie> metaDie, bool animateIn) {
    // With maxDice 5 and five dice shown, the sixth waits and the counter reads +1.
    if (std::ssize(metaDiceList) >= maxDice) {
        extraDice.push_back(std::move(metaDie));
        UpdateExtraDiceCounter(false);
        return;
    }

    MetaDraggableDie& die = diceFactory->Create(std::move(metaDie));
    die.GetTransform().SetParent(GetTransform());
    if (animateIn) {
        die.PlayAnimation();
    }
    // The size before the insertion is the new die's index.
    die.SetDiceTrayPosition(PositionOf(metaDiceList.size()), true);
    // The subscriptions live in the entry, so erasing it also ends them.
    metaDiceList.push_back(
        {&die,
         {Subscribe(die.OnDieAllocated, &MetaDiceTray::OnDieAllocated),
          Subscribe(die.OnDieGrapped, [this, &die] { signalBus->Fire(MetaDiceGrabbedSignal{.Die = &die}); }),
          Subscribe(die.OnDieDropped, [this, &die] { signalBus->Fire(MetaDiceDroppedSignal{.Die = &die}); })}});
    UpdateTrayVisibility(false, false);
}

void MetaDiceTray::RemoveDie(MetaDraggableDie& die, bool destroy) {
    std::erase_if(metaDiceList, [&die](const ShownDie& shown) { return shown.die == &die; });
    // False for an allocated die, which MetaDiceReceptacle::AddDie despawns itself.
    if (destroy) {
        die.Despawn(false);
    }
    UpdateTrayVisibility(false, false);
}

std::vector<MetaDraggableDie*> MetaDiceTray::AllDiceOfType(DiceType type) const {
    std::vector<MetaDraggableDie*> dice;
    for (const ShownDie& shown : metaDiceList) {
        if (shown.die->MetaDie()->DiceType() == type) {
            dice.push_back(shown.die.Get());
        }
    }
    return dice;
}

MetaDraggableDie* MetaDiceTray::FirstDieOfType(DiceType type) const {
    const std::vector<MetaDraggableDie*> dice = AllDiceOfType(type);
    // Null when no shown die has the type; the waiting ones are not searched.
    return dice.empty() ? nullptr : dice.front();
}

void MetaDiceTray::UpdateExtraDiceCounter(bool instant) {
    _extraDiceCount->SetText(fmt::format("+{0}", extraDice.size()));
    const auto show = [this](float alpha) {
        _extraDiceCount->color.a = alpha;
        _extraDiceCountIcon->color.a = alpha;
        _extraDiceBackground->color.a = alpha * _diceTrayAlpha;
    };
    const float alpha = extraDice.empty() ? 0 : 1;
    // The old fade would go on writing alpha; the new one starts from the present value, so there
    // is no jump.
    counterFade.Kill();
    if (instant) {
        show(alpha);
    } else {
        counterFade = Tweens::Value<float>(
                          *this, [this] { return _extraDiceCount->color.a; }, show, alpha, _fadeTime)
                          .SetEase(Ease::InOutExpo);
    }
}

void MetaDiceTray::UpdateTrayVisibility(bool forceRun, bool instant) {
    const bool hasDice = !metaDiceList.empty();
    // Skips calls that change nothing, so adding a second die does not restart the fade.
    if (!forceRun && _visible == hasDice) {
        return;
    }
    _visible = hasDice;
    _townUI->SetUpdateHeightBasedOnDiceTray(hasDice);
    const float alpha = hasDice ? _diceTrayAlpha : 0;
    Tween::KillAll(*_diceTray);
    if (instant) {
        _diceTray->color.a = alpha;
    } else {
        Tweens::Fade(*_diceTray, alpha, _fadeTime).SetEase(Ease::InOutExpo);
    }
}

void MetaDiceTray::OnUpdate() {
    for (std::size_t i = 0; i < metaDiceList.size(); ++i) {
        metaDiceList[i].die->SetDiceTrayPosition(PositionOf(i), false);
    }
}

void MetaDiceTray::OnDieAllocated(MetaDraggableDie& die) {
    // Frees the place first; otherwise AddDie would find a full tray and queue the die again.
    RemoveDie(die, false);
    if (extraDice.empty()) {
        Log::Info("No extra dice");
        return;
    }
    AddDie(extraDice.front(), true);
    extraDice.pop_front();
    UpdateExtraDiceCounter(false);
}

Vec3 MetaDiceTray::PositionOf(std::size_t index) const {
    // Centres the row: three dice with a spacing of 2 have middle 1 and sit at 2, 0 and -2 along
    // Right.
    const float middle = (static_cast<float>(metaDiceList.size()) - 1) / 2;
    return -Math::Right * spacingDice * (static_cast<float>(index) - middle);
}

} // namespace Meta
