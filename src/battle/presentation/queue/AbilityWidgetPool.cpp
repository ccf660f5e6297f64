#include "battle/presentation/queue/AbilityWidgetPool.h"

#include "battle/presentation/queue/AbilityWidgets.h"
#include "battle/rules/abilities/Ability.h"
#include "battle/rules/abilities/ActiveAbility.h"
#include "battle/rules/abilities/CompositeAbility.h"
#include "battle/rules/characters/AbstractCharacter.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "foundation/start/SceneLoader.h"

#include <algorithm>

namespace UI::Core::Abilities {

namespace {

using Counts = std::unordered_map<const Ability*, int>;

// The widgets of one turn. The hero's groups show only their dice, which the roll bar holds.
Counts WidgetsOfTurn(AbstractCharacter& character, bool hero) {
    Counts counts;
    for (const auto& active : character.AbilityHandler().Abilities()) {
        auto* group = dynamic_cast<ActiveCompositeAbility*>(active.get());
        if (group == nullptr || !hero) {
            ++counts[active->Ability()];
        }
        if (group != nullptr) {
            for (const ActiveAbility& member : group->ActiveSubAbilities()) {
                ++counts[member.Ability()];
            }
        }
    }
    return counts;
}

} // namespace

int AbilityWidgetPool::Stock::Count() {
    std::erase_if(made, [](const Ref<AbilityUI>& widget) { return !widget; });
    return static_cast<int>(made.size());
}

void AbilityWidgetPool::Stock::Add(AbilityUI& widget) {
    // A recycled widget's old lifetime has ended, so the list would otherwise grow with each return.
    Count();
    made.emplace_back(&widget);
}

AbilityWidgetPool::AbilityWidgetPool(Container& container) {
    SceneObject& object = SceneObject::Create("Ability Widget Pool", container.Root());
    groupObject = &object;
    group = &object.GetTransform();
    Listen(Engine::Phase(FramePhase::Destruction), [this] {
        TakeBack();
        MakeAhead();
    });
}

AbilityWidgetPool::Stock& AbilityWidgetPool::StockOf(const Ability& ability) {
    Stock& stock = stocks[&ability];
    stock.source = ability.AbilityUI();
    return stock;
}

AbilityUI& AbilityWidgetPool::Make(const Ability& ability, Transform& parent) {
    Stock& stock = StockOf(ability);
    AbilityUI& widget = stock.source.Instantiate(parent);
    widget.pool = this;
    widget.ability = &ability;
    stock.Add(widget);
    return widget;
}

AbilityUI* AbilityWidgetPool::Spawn(const Ability& ability, Transform& parent) {
    if (!ability.AbilityUI()) {
        return nullptr;
    }
    Stock& stock = StockOf(ability);
    std::erase_if(stock.idle, [](const Ref<AbilityUI>& widget) { return !widget; });
    if (stock.idle.empty() || !groupObject) {
        return &Make(ability, parent);
    }
    AbilityUI& widget = *stock.idle.back();
    stock.idle.pop_back();
    widget.GetTransform().SetParent(parent);
    widget.Respawn();
    return &widget;
}

void AbilityWidgetPool::Despawn(AbilityUI& widget, bool hideNow) {
    if (hideNow) {
        widget.Object().SetActive(false);
    }
    if (widget.pool != this || !groupObject) {
        widget.Object().Destroy();
        return;
    }
    if (std::ranges::find(returning, Ref<AbilityUI>(&widget)) == returning.end()) {
        returning.emplace_back(&widget);
    }
}

void AbilityWidgetPool::TakeBack() {
    // A composite's members go first, to their own stocks.
    for (std::size_t i = 0; i < returning.size(); ++i) {
        if (const Ref<AbilityUI> widget = returning[i]) {
            if (const auto* composite = dynamic_cast<const CompositeAbilityUI*>(widget.Get())) {
                for (Transform* child :
                     std::vector(composite->Content().Children().begin(), composite->Content().Children().end())) {
                    if (auto* member = child->Object().GetComponent<AbilityUI>()) {
                        Despawn(*member, true);
                    }
                }
            }
        }
    }
    for (const Ref<AbilityUI>& returned : std::exchange(returning, {})) {
        if (!returned || returned->Object().IsDying()) {
            continue;
        }
        AbilityUI& widget = *returned;
        widget.Object().SetActive(false);
        widget.GetTransform().SetParent(*group);
        // The widget is new to everyone who knew it, and is counted again under its new lifetime.
        widget.Recycle();
        Stock& stock = StockOf(*widget.ability);
        stock.Add(widget);
        stock.idle.emplace_back(&widget);
    }
}

void AbilityWidgetPool::Reserve(const Ability& ability, int count) {
    if (!ability.AbilityUI()) {
        return;
    }
    Stock& stock = StockOf(ability);
    if (count > stock.wanted) {
        stock.wanted = count;
        toMake.push_back(&ability);
    }
}

void AbilityWidgetPool::ReserveForBattle(AbstractCharacter& hero, const std::vector<AbstractCharacter*>& enemies) {
    Counts wanted = WidgetsOfTurn(hero, true);
    Counts most;
    for (AbstractCharacter* enemy : enemies) {
        for (const auto& [ability, count] : WidgetsOfTurn(*enemy, false)) {
            most[ability] = std::max(most[ability], count);
        }
    }
    for (const auto& [ability, count] : most) {
        wanted[ability] += count;
    }
    for (const auto& [ability, count] : wanted) {
        Reserve(*ability, count);
    }
}

// One widget a frame, so that preparing a battle never makes a slow frame, and none while the scene before is still
// going, so that the change of scene is not made longer. Each is switched on and off once, out of sight, so that what
// its parts do when they first start is done already.
void AbilityWidgetPool::MakeAhead() {
    // Most frames there is nothing to make, and the scenes need not be looked at.
    if (toMake.empty() || !Utility::SceneLoader::HasPreviousSceneFinishedUnloading()) {
        return;
    }
    while (!toMake.empty() && groupObject) {
        const Ability* ability = toMake.front();
        Stock& stock = StockOf(*ability);
        if (stock.Count() >= stock.wanted) {
            toMake.pop_front();
            continue;
        }
        AbilityUI& widget = Make(*ability, *group);
        widget.Object().SetActive(false);
        stock.idle.emplace_back(&widget);
        return;
    }
}

int AbilityWidgetPool::IdleCount(const Ability& ability) const {
    const auto stock = stocks.find(&ability);
    return stock == stocks.end() ? 0
                                 : static_cast<int>(std::ranges::count_if(stock->second.idle, [](const auto& widget) {
                                       return static_cast<bool>(widget);
                                   }));
}

} // namespace UI::Core::Abilities
