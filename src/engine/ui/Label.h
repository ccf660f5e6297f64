#pragma once

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

// Plain text in a rect. It takes its look from a TextStyle; `size` and `color` may be given beside it.
class Label : public Graphic {
public:
    void Describe(Fields& fields) override;

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);

    // The text as it reads, without tags.
    std::string PlainText() const;

    // Counts what is shown, spaces, line breaks and sprites included.
    int CharacterCount() const;

    // Shows only the start of the text, each word where it stands in the whole, until the text is next set.
    void SetShownCharacters(int count);

    // What the tags refer to; null if there are no tags.
    virtual const MarkupSheet* Sheet() const { return nullptr; }

    void SetAlignment(TextAlignment value);

    float PreferredSize(int axis) override;

    // Adds the glyphs that drawing it will paint to `wanted`, with those of numbers and signs in its look, as they
    // often take the place of its text; but for those that the batcher, if given, holds already.
    void WantGlyphs(const Batcher* batcher, WantedGlyphs& wanted);

    Event<> onTextChanged;

protected:
    // Its glyphs are painted ahead, as it is seldom drawn at once.
    void OnCreate() override;
    bool MayColorAtDraw() override;
    void PopulateMesh(VertexBuffer& mesh) override;
    void Submit(Batcher& batcher, std::span<const Vertex> vertices, std::span<const VertexIndex> indices,
                const DrawState& state) override;

private:
    void Typeset();

    std::string text;
    TextFormat format;
    TextOptions options;
    TextLayout layout;
    bool isTypeset = false;
};

// A label that reads tags: colours, italics, line breaks, inline sprites and named styles.
class RichText : public Label {
public:
    const MarkupSheet* Sheet() const override;
};
