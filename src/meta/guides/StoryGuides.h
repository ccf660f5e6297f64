#pragma once

#include "meta/guides/ScriptableMetaGuide.h"

namespace UI::Meta {

// The guides that tell the story and move it on, without pointing at anything.

class ScriptableMetaDialog : public ScriptableMetaGuide {
public:
    void Describe(Fields& fields) override;
    GuideChain GetLinkedGuideAction(const GuideContext& context, ETutorialStep completeStep) const override;

private:
    std::vector<DialogPiece> dialogPieces;
};

class ForceMapOpenGuide : public ScriptableMetaGuide {
public:
    GuideChain GetLinkedGuideAction(const GuideContext& context, ETutorialStep completeStep) const override;
};

class ScriptableSetChapterIndex : public ScriptableMetaGuide {
public:
    void Describe(Fields& fields) override;
    GuideChain GetLinkedGuideAction(const GuideContext& context, ETutorialStep completeStep) const override;

private:
    ChapterCollection* chapterCollection = nullptr;
    int index = 0;
};

// Gives the player an objective, and waits for the tracker to present it. Without one, it leaves them with none.
class ScriptableObjectiveTargetGuide : public ScriptableMultipartMetaGuide {
public:
    void Describe(Fields& fields) override;
    GuideChain GetLinkedGuideAction(const GuideContext& context, ETutorialStep completeStep) const override;

private:
    MetaObjectiveCollection* objectiveCollection = nullptr;
    Objective* objective = nullptr;
};

// Runs other guides, if an item's amount passes every comparison asked for.
class ConditionalGuide : public ScriptableMetaGuide {
public:
    enum class Comparison { Above = 1, Below = 2, Equals = 4 };

    void Describe(Fields& fields) override;
    GuideChain GetLinkedGuideAction(const GuideContext& context, ETutorialStep completeStep) const override;
    bool CarriesStep() const override { return steps.CarriesStep(); }
    std::vector<GuidedPrice> Prices(const GuideContext& context) const override;

private:
    bool Holds() const;

    MetaTutorialStepList steps;
    PlayerInventoryItemObject* item = nullptr;
    int level = 0;
    Comparison comparison{};
};

} // namespace UI::Meta
