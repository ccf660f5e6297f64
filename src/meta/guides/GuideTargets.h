#pragma once

#include "engine/ui/controls/Selectable.h"
#include "meta/guides/ScriptableMetaGuide.h"

// The things in the village that several kinds of guide look for and point at.
namespace UI::Meta::GuideTargets {

// The building's action overlay, or null.
UIBuildingAction* ActionOf(const GuideContext& context, const ScriptableBuilding& building);

// A visible upgrade form, else a visible main form, else nothing.
Ref<UIBuildingFormBase> OpenBuildingForm(const GuideContext& context);

bool IsVisible(const Ref<UIBuildingFormBase>& form);

// An open ring shuts the pointer out of every other building's overlay, and the tap blocker keeps the player from
// closing it.
void CloseRings(const GuideContext& context, const UIBuildingAction* except = nullptr);

// A hand that points down at a control, or up at it. Without a control it has no target, and is dismissed at once.
DisplayGuideHandSignal HandAbove(const Selectable* control, std::function<bool()> clearCondition);
DisplayGuideHandSignal HandBelow(const Selectable* control, std::function<bool()> clearCondition);

} // namespace UI::Meta::GuideTargets
