/*
 * Loads chapters, their events and fog from content, checks them, and turns the saved amounts into
 * positions that fit the lists. Progress is held in two inventory amounts: one for the chapter,
 * and one in each chapter for its events.
 */
#include "world/map/Chapter.h"

#include "engine/content/Fields.h"
#include "world/events/MapEvents.h"

namespace Game::World {

void ChapterFogSettings::Describe(Fields& fields) {
    fields.Optional("_useFog", _useFog);
    fields.Optional("_color", _color);
    fields.Optional("_startDistance", _startDistance);
    fields.Optional("_endDistance", _endDistance);
    fields.Optional("_density", _density);
    fields.Optional("_mode", _mode);
}

void IndexedMapEvent::Describe(Fields& fields) {
    fields.Optional("difficulty", difficulty);
    fields.Required("mapEvent", mapEvent);
}

void Chapter::Describe(Fields& fields) {
    PlayerInventoryItemObject::Describe(fields);
    fields.Optional("events", events);
    fields.Optional("environment", environment);
    fields.Optional("_fogSettings", _fogSettings);
}

void ChapterCollection::Describe(Fields& fields) {
    fields.Required("chapterIndex", chapterIndex);
    fields.Required("chapters", chapters);
}

void Chapter::OnValidate(Validation& validation) {
    for (const IndexedMapEvent& entry : events) {
        entry.mapEvent->ValidateAt(validation, {entry.difficulty, 0});
    }
}

void ChapterCollection::OnValidate(Validation& validation) {
    validation.Check(!chapters.empty(), "there must be at least one chapter");
}

Chapter* ChapterCollection::CurrentChapter() const {
    // With 3 chapters, an index of 3 gives the one at position 2. An empty list gives position -1,
    // for which at() throws.
    return chapters.at(std::min(Index(), static_cast<int>(chapters.size()) - 1));
}

int ChapterCollection::EventIndex() const {
    const Chapter& chapter = *CurrentChapter();
    // In a chapter of 5 events, an amount of 7 gives 4. Without events both bounds are -1.
    return std::clamp(chapter.Amount(), -1, static_cast<int>(chapter.Events().size()) - 1);
}

} // namespace Game::World
