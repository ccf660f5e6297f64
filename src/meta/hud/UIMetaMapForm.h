/*
 * Pairs a component that holds a chapter's points with the form that draws progress onto them. The
 * form keeps what it has drawn, so that the next update can remove it before drawing again.
 */
#pragma once

#include "engine/animation/Tween.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UILine.h"
#include "meta/hud/QuestButton.h"
#include "ui-framework/UIForm.h"

namespace UI::Forms {

// The drawing of one chapter: a point for each event, in order.
class UIMetaMapChapter : public Component {
public:
    void Describe(Fields& fields) override;

    // Position in this list is the event's index in the map data.
    const std::vector<Ref<Image>>& MapPoints() const { return mapPoints; }

private:
    std::vector<Ref<Image>> mapPoints;
};

// The village's panel that shows the way through the current chapter, and carries the quest button.
class UIMetaMapForm : public Orrelin::UI::UIForm {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

    // Lends out the button; the form keeps its reference.
    Button* VisibilityButton() const { return visibilityButton.Get(); }
    Meta::QuestButton* QuestButton() const { return questButton.Get(); }

private:
    void OnFirstFrame() override;

    void UpdateMap();
    void Draw(const UIMetaMapChapter& drawing);
    void DrawLine(const UIMetaMapChapter& drawing, int point, Color color);

    Template<UILine> lineTemplate;
    Ref<Label> header;
    // Matched to the chapter data by position, and just one of them is active at a time.
    std::vector<Ref<UIMetaMapChapter>> chapters;
    Ref<Button> visibilityButton;
    Ref<Meta::QuestButton> questButton;
    // Worn by a boss that is the next event; other bosses, beaten or ahead, wear bossSprite.
    const Sprite* currentBossSprite = nullptr;
    const Sprite* bossSprite = nullptr;
    const Sprite* completedSprite = nullptr;
    const Sprite* activeSprite = nullptr;
    const Sprite* incompleteSprite = nullptr;
    Color inactiveColor;
    Color completedColor;
    Color activeColor;
    // Its amount changes trigger a redraw.
    PlayerInventoryItemObject* chapterIndex = nullptr;

    MapFetcher* mapFetcher = nullptr;
    TutorialState* tutorialState = nullptr;
    // The lines of the latest drawing, destroyed at the next update.
    std::vector<Ref<UILine>> lines;
    // One tween is enough, since at most one point is next.
    Tween pulse;
};

} // namespace UI::Forms
