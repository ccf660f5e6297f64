#include "foundation/data/progress/SaveRepair.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/preferences/Notices.h"
#include "foundation/data/buildings/ScriptableBuilding.h"
#include "foundation/data/hero/HeroInventoryItemObject.h"
#include "foundation/data/hero/Spells.h"
#include "foundation/data/inventory/InventoryCollections.h"
#include "foundation/data/inventory/InventoryItems.h"
#include "foundation/data/inventory/ScriptableInventoryDataFetcher.h"
#include "foundation/data/progress/Objectives.h"
#include "foundation/data/progress/TutorialState.h"
#include "meta/guides/ScriptableMetaGuide.h"
#include "world/map/Chapter.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <span>
#include <typeinfo>

namespace Data {

namespace {

constexpr int AllLessons = static_cast<int>(ETutorialStep::All);
constexpr int VillageLessons = static_cast<int>(ETutorialStep::Meta);

std::string TextOf(const StoredValue& value) {
    return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

// A database editor easily turns 12 into "12" or 12.0. Anything else is not a number.
double NumberOf(const StoredValue& value) {
    const std::string text = TextOf(value);
    double number = std::numeric_limits<double>::quiet_NaN();
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

int LowestAmount(const PlayerInventoryItemObject& item) {
    // A plain item may be a building's timer, which rests at -1. Levels and events are never taken away.
    if (typeid(item) == typeid(PlayerInventoryItemObject)) {
        return std::min(-1, item.InitialValue());
    }
    return dynamic_cast<const PlayerInventoryCurrencyObject*>(&item) != nullptr ? 0 : item.InitialValue();
}

int LastEvent(const Chapter& chapter) {
    return static_cast<int>(chapter.Events().size()) - 1;
}

// Such as the lumber mill, which is built of wood.
bool NeedsItsOwnProduce(const ScriptableBuilding& building) {
    return building.Amount() == 0 &&
           std::ranges::count(building.Costs(), building.ResourceProduction(), &UpgradeRequirement::ItemObject) > 0;
}

} // namespace

SaveRepair::SaveRepair(const ScriptableInventoryDataFetcher& store, ChapterCollection& chapters,
                       PlayerInventoryItemObject& tutorialState)
    : chapters(chapters), tutorialState(tutorialState) {
    for (const PlayerInventoryObjectCollectionBase* collection : store.ManageCollections()) {
        std::ranges::copy(collection->InventoryItems(), std::back_inserter(items));
    }
}

void SaveRepair::Run() {
    const Preferences::Transaction transaction(preferences);
    // The buildings come first, since their levels are the maximum of other items.
    std::ranges::partition(items, [](auto* item) { return dynamic_cast<ScriptableBuilding*>(item) != nullptr; });
    bool mended = false;
    for (const PlayerInventoryItemObject* item : items) {
        mended |= MendAmount(*item);
    }
    // The village's lessons end in the first chapter. Given later, they would send the hero back along the road.
    mended |= chapters.Index() > 0 && (tutorialState.Amount() & VillageLessons) != VillageLessons;
    // The lessons count on what the player is known to own, and would wait for ever without it.
    if (mended) {
        tutorialState.SetAmount(AllLessons);
        GiveWhatTheLessonsGive();
    }
    if (mended || chapters.Index() >= std::ssize(chapters.Chapters())) {
        MendChapters();
    }

    // The lessons hand out the building permits and the first objective.
    if ((tutorialState.Amount() & VillageLessons) != VillageLessons) {
        return;
    }
    const bool isOnTheRoad =
        chapters.EventIndex() >= 0 && chapters.EventIndex() < LastEvent(*chapters.CurrentChapter());
    for (PlayerInventoryItemObject* item : items) {
        if (auto* building = dynamic_cast<ScriptableBuilding*>(item)) {
            building->SetAllowedToBuild(true);
            if (mended && NeedsItsOwnProduce(*building)) {
                building->SetAmount(1);
            }
        } else if (auto* spell = dynamic_cast<SpellInventoryItemObjectBase*>(item); spell != nullptr && mended) {
            spell->SetIsUnlocked(spell->IsUnlocked() || spell->IsActive());
        } else if (auto* objectives = dynamic_cast<MetaObjectiveCollection*>(item);
                   objectives != nullptr && (mended || isOnTheRoad || preferences.HasKey(item->AssetName()))) {
            MendObjective(*objectives);
        }
    }
}

// The later battles count on it: a hero without them is sent out too weak for ever.
void SaveRepair::GiveWhatTheLessonsGive() {
    for (const UI::Meta::MetaTutorialCollection* lessons : Content::Get().LoadAll<UI::Meta::MetaTutorialCollection>()) {
        for (const UI::Meta::MetaTutorialStepList& list : lessons->MetaTutorials()) {
            for (const UI::Meta::ScriptableMetaGuide* guide : list.Steps()) {
                if (!guide->IsAchieved()) {
                    Log::Info("[DATA] Giving what {} leads to", guide->AssetName());
                    guide->Achieve();
                }
            }
        }
    }
}

void SaveRepair::KeepAside(Preferences& preferences, const std::string& key) {
    std::string asideKey = key + ".damaged";
    for (int number = 2; preferences.HasKey(asideKey); ++number) {
        asideKey = fmt::format("{}.damaged{}", key, number);
    }
    Log::Warning("[DATA] The stored {} cannot be used, and is kept as {}", key, asideKey);
    Engine::Service<Notices>().Post("Part of your save made no sense and has been put right. The rest is as it was.");

    const Preferences::Transaction transaction(preferences);
    preferences.SetString(asideKey, TextOf(preferences.All().at(key)));
    preferences.Delete(key);
}

bool SaveRepair::MendAmount(const PlayerInventoryItemObject& item) {
    const std::string& key = item.AssetName();
    if (!preferences.HasKey(key)) {
        return false;
    }
    const StoredValue& stored = preferences.All().at(key);
    const double number = NumberOf(stored);
    int amount = item.InitialValue();
    // Too much reads as the most there can be, but no chapter is handed out as won, and no spell as equipped.
    const bool mayBeCapped = dynamic_cast<const Chapter*>(&item) == nullptr &&
                             dynamic_cast<const SpellInventoryItemObjectBase*>(&item) == nullptr;
    if (number >= LowestAmount(item) && (mayBeCapped || number <= HighestAmount(item))) {
        amount = static_cast<int>(std::min<double>(number, HighestAmount(item)));
    }
    const bool isSound = amount == number;
    if (!isSound) {
        KeepAside(preferences, key);
    }
    preferences.SetInt(key, amount);
    return !isSound;
}

int SaveRepair::HighestAmount(const PlayerInventoryItemObject& item) const {
    // Won dice drop into the tray one by one, while the village waits.
    constexpr int MostWonDice = 200;

    if (&item == &tutorialState) {
        return AllLessons;
    }
    if (dynamic_cast<const PlayerInventoryDiceCurrency*>(&item) != nullptr) {
        return MostWonDice;
    }
    if (const auto* chapter = dynamic_cast<const Chapter*>(&item)) {
        return LastEvent(*chapter);
    }
    if (dynamic_cast<const SpellInventoryItemObjectBase*>(&item) != nullptr) {
        return 1;
    }
    if (const auto* hero = dynamic_cast<const HeroInventoryItemObject*>(&item)) {
        // Its maximum is the castle's level, and damage to that must not cost the hero his own.
        return std::max(static_cast<int>(hero->Levels().size()), hero->MaxAmount());
    }
    return item.MaxAmount() > 0 ? item.MaxAmount() : std::numeric_limits<int>::max();
}

// The road only leads on, so every chapter before the furthest one that the hero has set foot in is won.
void SaveRepair::MendChapters() {
    const std::vector<Chapter*>& all = chapters.Chapters();
    int furthest = chapters.Index() < std::ssize(all) ? chapters.Index() : 0;
    for (int index = furthest; index < std::ssize(all); ++index) {
        furthest = all[index]->Amount() >= 0 ? index : furthest;
    }
    for (Chapter* chapter : std::span(all).first(furthest)) {
        chapter->SetAmount(LastEvent(*chapter));
    }
    chapters.SetIndex(furthest);
}

// Only the scene that follows a chapter's objective leads on to the next chapter.
void SaveRepair::MendObjective(MetaObjectiveCollection& objectives) {
    const Chapter* chapter = chapters.CurrentChapter();
    const Objective* targeted = objectives.CurrentObjective();
    const bool isSceneDue = targeted != nullptr && targeted->Complete() && !targeted->GrandCompletion().empty();
    const bool isOver =
        targeted == nullptr && chapter == chapters.Chapters().back() && chapter->Amount() >= LastEvent(*chapter);
    const auto goal = std::ranges::find(objectives.Objectives(), chapter, &Objective::ItemObject);
    if (!isSceneDue && !isOver && goal != objectives.Objectives().end()) {
        objectives.SetObjectiveTarget(*goal);
    }
}

} // namespace Data
