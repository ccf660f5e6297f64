#pragma once

#include "engine/content/DataAsset.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/Color.h"
#include "engine/render/Fog.h"
#include "foundation/GameTypes.h"
#include "foundation/data/inventory/PlayerInventoryItemObject.h"

#include <algorithm>
#include <vector>

namespace Game::World {

// The fog over a chapter's arena.
class ChapterFogSettings {
public:
    void Describe(Fields& fields);

    bool UseFog() const { return _useFog; }
    ::Color Color() const { return _color; }
    float EndDistance() const { return _endDistance; }
    float Density() const { return _density; }
    FogMode Mode() const { return _mode; }
    float Startdistance() const { return _startDistance; }

private:
    bool _useFog = true;
    ::Color _color = ::Color(0.5F, 0.5F, 0.5F, 1);
    float _startDistance = 20;
    float _endDistance = 35;
    float _density = 0.1F;
    FogMode _mode = FogMode::Exponential;
};

// An event in its place in a chapter.
struct IndexedMapEvent {
    void Describe(Fields& fields);

    int difficulty = 0; // The row of the stat table.
    ScriptableMapEvent* mapEvent = nullptr;
};

// A stretch of road with its scenery. Its amount is the index of the last event completed.
class Chapter : public PlayerInventoryItemObject {
public:
    void Describe(Fields& fields) override;

    const std::vector<IndexedMapEvent>& Events() const { return events; }
    const ObjectTemplate* Environment() const { return environment; }
    const ChapterFogSettings& FogSettings() const { return _fogSettings; }
    void OnValidate(Validation& validation) override;

private:
    std::vector<IndexedMapEvent> events;
    const ObjectTemplate* environment = nullptr;
    ChapterFogSettings _fogSettings;
};

// The chapters in order, and how far the player has come. What it reads from the save it keeps within them.
class ChapterCollection : public DataAsset {
public:
    void Describe(Fields& fields) override;

    const std::vector<Chapter*>& Chapters() const { return chapters; }
    void OnValidate(Validation& validation) override;

    // The last chapter stays current once the index has passed it.
    Chapter* CurrentChapter() const;

    // From 0 to the number of chapters.
    int Index() const { return std::clamp(chapterIndex->Amount(), 0, static_cast<int>(chapters.size())); }
    void SetIndex(int value) { chapterIndex->SetAmount(value); }

    // The last event completed in the current chapter, or -1.
    int EventIndex() const;
    void SetEventIndex(int value) const { CurrentChapter()->SetAmount(value); }

private:
    PlayerInventoryItemObject* chapterIndex = nullptr;
    std::vector<Chapter*> chapters;
};

} // namespace Game::World
