#pragma once

#include "engine/content/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Label.h"

namespace UI::Meta {

// The cards of one tower level, under its heading.
class SpellColumn : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("levelTxf", levelTxf);
        fields.Required("content", content);
    }

    Label& LevelTxf() const { return *levelTxf; }
    Transform& Content() const { return *content; }

private:
    Ref<Label> levelTxf;
    Ref<Transform> content;
};

// A page of the spell book. Its pivot lies on the spine, about which it folds.
class SpellPage : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("content", content); }

    RectTransform& Content() const { return *content; }

private:
    Ref<RectTransform> content;
};

// Two pages that lie open together. The last spread may lack its right page.
struct PageTuple {
    Ref<SpellPage> LeftPage;
    Ref<SpellPage> RightPage;
};

} // namespace UI::Meta
