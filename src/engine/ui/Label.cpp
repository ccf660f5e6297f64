#include "engine/ui/Label.h"

#include "engine/content/Fields.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextStyle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"

void Label::Describe(Fields& fields) {
    if (TextStyle* style = nullptr; fields.Optional("style", style) && style != nullptr) {
        format = style->format;
        SetColor(format.color);
    }
    Graphic::Describe(fields);
    fields.Optional("text", text);
    fields.Optional("size", format.size);
    fields.Optional("lineHeight", format.lineHeight);
    fields.Optional("alignment", options.alignment);
    fields.Optional("wrap", options.wrap);
    fields.Optional("minSize", options.minSize);
}

void Label::SetText(std::string_view value) {
    SetShownCharacters(TextOptions().shownCharacters);
    if (value == text) {
        return;
    }
    text = value;
    isTypeset = false;
    SetVerticesDirty();
    Layout::MarkDirty(GetRectTransform());
    onTextChanged.Raise();
}

std::string Label::PlainText() const {
    return Sheet() != nullptr ? Markup::Strip(text, *Sheet()) : text;
}

int Label::CharacterCount() const {
    std::vector<MarkedCharacter> characters;
    Markup::Parse(text, Sheet(), characters);
    return static_cast<int>(characters.size());
}

void Label::SetShownCharacters(int count) {
    if (std::exchange(options.shownCharacters, count) != count) {
        SetVerticesDirty();
    }
}

void Label::SetAlignment(TextAlignment value) {
    options.alignment = value;
    SetVerticesDirty();
}

float Label::PreferredSize(int axis) {
    Typeset();
    if (axis == 0) {
        // Rounded up, so that a rect of this width never wraps the text.
        return std::ceil(layout.Measure().x) + 1;
    }
    return (options.wrap ? layout.Measure(GetRectTransform().Size().x) : layout.Measure()).y;
}

void Label::WantGlyphs(const Batcher* batcher, WantedGlyphs& wanted) {
    Typeset();
    layout.WantGlyphs(batcher, GetRectTransform().Size(), options, Canvas::ScaleFactor(), U"0123456789+-", wanted);
}

void Label::OnCreate() {
    Graphic::OnCreate();
    // The texts of an arriving scene are wanted together as it is shown, once the scene before has let go of its own.
    const auto* renderer = Engine::Find<Renderer>();
    Batcher* batcher = renderer != nullptr && !renderer->IsSceneArriving() ? renderer->DrawingBatcher() : nullptr;
    if (batcher == nullptr) {
        return;
    }
    WantedGlyphs wanted;
    WantGlyphs(batcher, wanted);
    batcher->Ahead().Want(wanted.pictures);
}

bool Label::MayColorAtDraw() {
    Typeset();
    return layout.IsInOneColor();
}

void Label::PopulateMesh(VertexBuffer& mesh) {
    Typeset();
    layout.SetColor(ColorsAtDraw() ? Color::White() : GetColor());
    layout.Arrange(GetRectTransform().GetRect(), options);
    const std::span<const Vertex> vertices = layout.Vertices();
    for (std::size_t i = 0; i + 3 < vertices.size(); i += 4) {
        // Clockwise from the top left, so that a character's first edge runs in reading direction.
        mesh.AddQuad(Quad{vertices[i + 1], vertices[i + 2], vertices[i + 3], vertices[i]});
    }
}

void Label::Submit(Batcher& batcher, std::span<const Vertex> vertices, std::span<const VertexIndex> indices,
                   const DrawState& state) {
    layout.Draw(batcher, vertices, indices, state, Canvas::ScaleFactor(), MeshVersion());
}

void Label::Typeset() {
    // The colour is given as the mesh is built: it changes nothing that is measured.
    if (!std::exchange(isTypeset, true)) {
        layout.SetText(text, format, Sheet());
    }
}

const MarkupSheet* RichText::Sheet() const {
    return &RichTextSheet::Current();
}
