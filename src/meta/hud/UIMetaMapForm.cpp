/*
 * Draws the current chapter as points joined by lines, coloured by how far the player has come.
 * UpdateMap is the one entry to drawing: it clears the previous lines and pulse, picks the
 * chapter, lets Draw fill it in and then refreshes the quest button. It runs on the first frame
 * and again whenever the chapter index item changes.
 */
#include "meta/hud/UIMetaMapForm.h"

#include "engine/animation/Tweens.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteField.h"
#include "foundation/data/progress/TutorialState.h"
#include "world/events/BattleEvents.h"
#include "world/map/MapFetcher.h"

namespace UI::Forms {

namespace {

constexpr float DashLength = 25;
constexpr float PulseScale = 1.5F;
constexpr float PulseTime = 1;

// An event that is not a battle fails the cast and counts as no boss.
bool IsBoss(const MapEventData& event) {
    const auto* battle = dynamic_cast<const BattleEventBase*>(event.MapEvent());
    return battle != nullptr && battle->Boss();
}

} // namespace

void UIMetaMapChapter::Describe(Fields& fields) {
    fields.Required("mapPoints", mapPoints);
}

void UIMetaMapForm::Describe(Fields& fields) {
    UIForm::Describe(fields);
    fields.Required("lineTemplate", lineTemplate);
    fields.Required("header", header);
    fields.Required("chapters", chapters);
    fields.Required("visibilityButton", visibilityButton);
    fields.Required("questButton", questButton);
    fields.Required("currentBossSprite", currentBossSprite);
    fields.Required("bossSprite", bossSprite);
    fields.Required("completedSprite", completedSprite);
    fields.Required("activeSprite", activeSprite);
    fields.Required("incompleteSprite", incompleteSprite);
    fields.Optional("inactiveColor", inactiveColor);
    fields.Optional("completedColor", completedColor);
    fields.Optional("activeColor", activeColor);
    fields.Required("chapterIndex", chapterIndex);
}

void UIMetaMapForm::Construct(Container& container) {
    container.Inject(mapFetcher, tutorialState);
}

void UIMetaMapForm::OnFirstFrame() {
    UIForm::OnFirstFrame();
    Listen(visibilityButton->onClick, [this] { SetVisibility(!IsVisible(), false); });
    // Decided once, on the first frame; nothing here looks at the tutorial again.
    visibilityButton->Object().SetActive(tutorialState->IsComplete(ETutorialStep::FirstMetaTutorial));
    UpdateMap();
    if (tutorialState->IsComplete(ETutorialStep::All)) {
        // Depends on UpdateMap having just set the quest button's active state: with no next event
        // the panel starts hidden.
        SetVisibility(questButton->Object().ActiveSelf(), false);
    }
    Listen(chapterIndex->onAmountUpdated, &UIMetaMapForm::UpdateMap);
}

void UIMetaMapForm::UpdateMap() {
    // The old tween still drives a point's scale, and Draw may start another one.
    pulse.Kill();
    // The exchange leaves the member empty at once, so no destroyed line stays in it.
    for (const Ref<UILine>& line : std::exchange(lines, {})) {
        line->Object().Destroy();
    }

    // The last chapter stays on show once the index has passed it.
    const ChapterCollection& collection = *mapFetcher->ChapterCollection();
    // With 3 chapters, an index of 3 gives min(3, 2) = 2, the last one.
    const auto current = std::min<std::size_t>(collection.Index(), collection.Chapters().size() - 1);
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        chapters[i]->Object().SetActive(i == current);
        if (i == current) {
            header->SetText(collection.CurrentChapter()->DisplayName());
            Draw(*chapters[i]);
        }
    }
    questButton->UpdateOffer();
}

void UIMetaMapForm::Draw(const UIMetaMapChapter& drawing) {
    const MapData& map = mapFetcher->CurrentMap();
    const auto pointCount = static_cast<int>(drawing.MapPoints().size());
    if (pointCount != map.Count()) {
        // A mismatch is only logged; the loop below stops at the shorter of the two, so neither
        // list is read past its end.
        Log::Error("Chapter length mis-match. Chapter in UI does not match chapter data");
    }

    // With an event index of 2, next is 3: points 0 to 2 are completed, 3 is active and 4 onwards
    // lie ahead.
    const int next = mapFetcher->ChapterCollection()->EventIndex() + 1;
    for (int p = 0; p < std::min(pointCount, map.Count()); ++p) {
        const auto byProgress = [p, next](auto completed, auto active, auto ahead) {
            if (p == next) {
                return active;
            }
            return p < next ? completed : ahead;
        };
        // Each line runs back to the point before, so the first point has none.
        if (p > 0) {
            DrawLine(drawing, p, byProgress(completedColor, activeColor, inactiveColor));
        }

        Image& point = *drawing.MapPoints()[p];
        // A killed pulse can leave a point at any scale between 1 and 1.5.
        point.GetTransform().SetLocalScale(Vec3(1));
        if (IsBoss(*map[p])) {
            point.SetSprite(byProgress(bossSprite, currentBossSprite, bossSprite));
            // Skips the pulse as well: a boss that comes next is marked by its sprite alone.
            continue;
        }
        point.SetSprite(byProgress(completedSprite, activeSprite, incompleteSprite));
        if (p == next) {
            pulse = Tweens::Scale(point.GetTransform(), Vec3(PulseScale), PulseTime)
                        .SetLoops(Tween::Forever, Tween::Loop::Yoyo);
        }
    }
}

void UIMetaMapForm::DrawLine(const UIMetaMapChapter& drawing, int point, Color color) {
    const Vec2 from = drawing.MapPoints()[point]->GetRectTransform().AnchoredPosition();
    const Vec2 to = drawing.MapPoints()[point - 1]->GetRectTransform().AnchoredPosition();
    UILine& line = lineTemplate.Instantiate(drawing.GetTransform());
    line.SetPoints({from, to});
    line.SetColor(color);
    // Scales with length, so dashes keep their size: 200 units give 8, 50 give 2.
    line.SetResolution(glm::distance(from, to) / DashLength);
    line.GetTransform().SetAsFirstSibling();
    lines.emplace_back(&line);
}

} // namespace UI::Forms
