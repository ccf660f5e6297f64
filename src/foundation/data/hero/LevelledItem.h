/*
 * Splits an item's amount into levels from the authored list and, past its end, repeats of one
 * filler level. NextLevel() and Sum() both build on GainedLevels(), so they agree on where the
 * list ends.
 */
#pragma once

#include "engine/content/Fields.h"
#include "foundation/GameTypes.h"
#include "foundation/data/inventory/PlayerInventoryItemObject.h"
#include "foundation/services/Saturate.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace Data::Inventory {

// An item whose amount is a number of levels gained. A filler level stands for all those beyond the authored list.
template <class Level>
class LevelledItem : public PlayerInventoryItemObject {
public:
    void Describe(Fields& fields) override {
        PlayerInventoryItemObject::Describe(fields);
        fields.Required("levels", levels);
        fields.Required("fillerLevel", fillerLevel);
    }

    const std::vector<Level*>& Levels() const { return levels; }
    Level* FillerLevel() const { return fillerLevel; }

    Level* NextLevel() const {
        const std::size_t next = GainedLevels().size();
        // With three authored levels, an amount of 2 gives levels[2], and 3 or more gives the
        // filler.
        return next < levels.size() ? levels[next] : fillerLevel;
    }

protected:
    // Without the filler levels.
    std::span<Level* const> GainedLevels() const {
        // A span's first() must not be asked for more than it holds, so a negative or too large
        // amount is clamped.
        return std::span(levels).first(std::clamp(Amount(), 0, static_cast<int>(levels.size())));
    }

    int Sum(int (Level::*increment)() const) const {
        // Authored levels adding 10 and 5 with a filler of 2 give 2 * 2 + 10 + 5 = 19 at amount 4.
        // The lower limit of 0 keeps a short amount from subtracting filler levels, and 64 bits
        // leave room before the bound is applied.
        std::int64_t sum = std::max<std::int64_t>(0, Amount() - std::ssize(levels)) * (fillerLevel->*increment)();
        for (const Level* level : GainedLevels()) {
            sum += (level->*increment)();
        }
        return Utility::BoundStat(sum);
    }

private:
    std::vector<Level*> levels;
    Level* fillerLevel = nullptr;
};

} // namespace Data::Inventory
