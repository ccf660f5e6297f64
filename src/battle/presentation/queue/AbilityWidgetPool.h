#pragma once

#include "battle/presentation/queue/AbilityUI.h"
#include "engine/async/Owner.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "foundation/GameTypes.h"

#include <deque>
#include <unordered_map>
#include <vector>

class Container;

namespace UI::Core::Abilities {

// Keeps the widgets of abilities for use again, so that a turn shows its results without building any. Widgets for a
// battle are made ahead, one a frame. A widget that is given back goes at the end of the frame, as a destroyed one
// would, and comes out again as good as new.
class AbilityWidgetPool : public Owner {
public:
    explicit AbilityWidgetPool(Container& container);

    // The ability's widget, active under `parent`. Null for an ability that has none.
    AbilityUI* Spawn(const Ability& ability, Transform& parent);

    // The widgets of a composite's members go back with it. Hiding it at once keeps it out of this frame's picture.
    void Despawn(AbilityUI& widget, bool hideNow);

    // Has this many widgets of the ability made ahead, counting those in use.
    void Reserve(const Ability& ability, int count);

    // Enough for a turn of each combatant: the hero's dice and the queues of all.
    void ReserveForBattle(AbstractCharacter& hero, const std::vector<AbstractCharacter*>& enemies);

    int IdleCount(const Ability& ability) const;

private:
    struct Stock {
        Template<AbilityUI> source;
        int wanted = 0;
        std::vector<Ref<AbilityUI>> made;
        std::vector<Ref<AbilityUI>> idle;

        // How many of the ability's widgets there are, made ahead or in use.
        int Count();
        // Counts one more, under its present lifetime.
        void Add(AbilityUI& widget);
    };

    Stock& StockOf(const Ability& ability);
    AbilityUI& Make(const Ability& ability, Transform& parent);
    void TakeBack();
    void MakeAhead();

    Transform* group = nullptr;
    Ref<SceneObject> groupObject;
    std::unordered_map<const Ability*, Stock> stocks;
    std::vector<Ref<AbilityUI>> returning;
    std::deque<const Ability*> toMake;
};

} // namespace UI::Core::Abilities
