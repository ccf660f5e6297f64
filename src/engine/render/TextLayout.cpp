#include "engine/render/TextLayout.h"

namespace {

// Fractions of the font size. The fringe leaves room for a glyph's smoothed edge.
constexpr float Fringe = 0.04F;
constexpr float SpriteHeight = 1.1F;
constexpr float SpriteGap = 0.05F;

constexpr char32_t Arrow = 0x2192;

constexpr float ShrinkStep = 0.96F;
// A text given exactly its measured width must not wrap over a rounding error.
constexpr float Slack = 0.01F;
constexpr int SmallestPixelSize = 6;
constexpr int LargestPixelSize = 256;

// Where a glyph's picture lies, exactly and in whole pixels from the pen, and its key in the atlas.
struct GlyphCell {
    Rect exact;
    Rect cell;
    Atlas::Key key = 0;
};

GlyphCell CellOf(const Font& font, const Glyph& glyph, const Rect& box, int pixelSize, float outline, bool grown) {
    const Rect exact{box.min * static_cast<float>(pixelSize), box.size * static_cast<float>(pixelSize)};
    const Vec2 corner = glm::floor(exact.min);
    // The top bit keeps these keys apart from those of sprites, which are addresses.
    const auto bits = [](auto value, int shift) { return static_cast<Atlas::Key>(value) << shift; };
    return {exact,
            {corner, glm::ceil(exact.Max()) - corner},
            bits(1, 63) | bits(grown, 62) | bits(font.Id(), 56) | bits(pixelSize, 44) | bits(outline * 10'000, 24) |
                glyph.index};
}

// Numbers change in place, so once a digit is painted in a look, the other digits are painted ahead in that look.
void PaintDigitsAhead(Batcher& batcher, Atlas::Key painted, bool italic, int pixelSize, float outline, bool grown) {
    Font& font = Font::Get(Typeface::Body, italic);
    for (char32_t digit = '0'; digit <= '9'; ++digit) {
        const Glyph& glyph = font.GlyphOf(digit);
        const float padding = outline + Fringe;
        const GlyphCell place = CellOf(font, glyph, {glyph.bounds.min - padding, glyph.bounds.size + 2 * padding},
                                       pixelSize, outline, grown);
        if (place.key != painted && !batcher.Holds(place.key)) {
            batcher.Ahead().Want(place.key, place.cell.size.x * place.cell.size.y,
                                 [file = font.File(), id = font.Id(), glyph, pixelSize,
                                  grownBy = grown ? outline * static_cast<float>(pixelSize) : 0, cell = place.cell] {
                                     return Font::PaintElsewhere(file, id, glyph, pixelSize, grownBy, cell);
                                 });
        }
    }
}

AtlasRegion GlyphRegion(Batcher& batcher, Font& font, const Glyph& glyph, const Rect& box, int pixelSize, float outline,
                        bool grown) {
    const GlyphCell place = CellOf(font, glyph, box, pixelSize, outline, grown);
    AtlasRegion region = batcher.Region(place.key, [&] {
        PaintDigitsAhead(batcher, place.key, font.Id() % 2 != 0, pixelSize, outline, grown);
        return font.Paint(glyph, pixelSize, grown ? outline * static_cast<float>(pixelSize) : 0, place.cell);
    });
    const Rect& cell = place.cell;
    region.uv = {region.uv.At((place.exact.min - cell.min) / cell.size), region.uv.size * place.exact.size / cell.size};
    return region;
}

} // namespace

void TextLayout::SetText(std::string_view text, const TextFormat& textFormat, const MarkupSheet* sheet) {
    format = textFormat;
    format.outline = Math::Clamp01(format.outline);
    Markup::Parse(text, sheet, characters);
    shapes.clear();
    for (const MarkedCharacter& character : characters) {
        shapes.push_back(ShapeOf(character));
    }
    // The heading fonts have an arrow, which is drawn in the place of "->".
    for (std::size_t i = 1; format.font != Typeface::Body && i < characters.size(); ++i) {
        if (characters[i - 1].code == '-' && characters[i].code == '>') {
            shapes[i - 1] = ShapeOf({.code = Arrow});
            shapes[i] = {};
        }
    }
    vertices.clear();
    indices.clear();
}

TextLayout::Shape TextLayout::ShapeOf(const MarkedCharacter& character) const {
    if (character.code < ' ') {
        return {};
    }
    // The heading fonts have old-style digits, whose 1 and 0 read as letters.
    const bool isDigit = character.code >= '0' && character.code <= '9';
    Font& font = Font::Get(isDigit ? Typeface::Body : format.font, format.italic || character.italic);
    if (character.sprite != nullptr) {
        const Vec2 size = character.sprite->size * (SpriteHeight / character.sprite->size.y);
        return {.box = {{SpriteGap, (font.CapHeight() - size.y) / 2}, size}, .advance = size.x + 2 * SpriteGap};
    }
    const Glyph& glyph = font.GlyphOf(character.code);
    const float padding = glyph.bounds.size.x > 0 ? format.outline + Fringe : 0;
    // Outlined letters, and words still more, stand further apart, or they would run together.
    const float tracking = character.code == ' ' ? format.outline : format.outline / 4;
    return {&font, &glyph, {glyph.bounds.min - padding, glyph.bounds.size + 2 * padding}, glyph.advance + tracking};
}

Vec2 TextLayout::Measure(float width) {
    return BreakLines(format.size, width);
}

Vec2 TextLayout::BreakLines(float size, float width) {
    lines.clear();
    brokeWord = false;
    float widest = 0;
    for (std::size_t begin = 0; begin < characters.size();) {
        Line line{begin, begin, 0};
        Line wholeWords = line;
        float pen = 0;
        std::size_t i = begin;
        for (; i < characters.size() && characters[i].code != '\n'; ++i) {
            pen += shapes[i].advance * size;
            if (characters[i].code == ' ') {
                wholeWords = line;
            } else if (pen <= width + Slack || line.end == begin) {
                line = {begin, i + 1, pen};
            } else {
                break;
            }
        }
        if (i == characters.size() || characters[i].code == '\n') {
            begin = i + 1;
        } else {
            brokeWord |= wholeWords.end == begin;
            line = wholeWords.end == begin ? line : wholeWords;
            for (begin = line.end; characters[begin].code == ' ';) {
                ++begin;
            }
        }
        lines.push_back(line);
        widest = std::max(widest, line.width);
    }
    return {widest, static_cast<float>(lines.size()) * format.lineHeight * size};
}

void TextLayout::Fit(Vec2 room, const TextOptions& options) {
    const float width = options.wrap ? room.x : std::numeric_limits<float>::infinity();
    for (fittedSize = format.size;; fittedSize = std::max(fittedSize * ShrinkStep, options.minSize)) {
        const Vec2 size = BreakLines(fittedSize, width);
        // The space above the first line and below the last may stick out.
        const float height = size.y - (format.lineHeight - 1) * fittedSize;
        const bool fits = size.x <= room.x + Slack && height <= room.y + Slack && !brokeWord;
        if (fits || options.minSize <= 0 || fittedSize <= options.minSize) {
            return;
        }
    }
}

void TextLayout::Arrange(const Rect& rect, const TextOptions& options) {
    Fit(rect.size, options);
    vertices.clear();
    indices.clear();

    const auto [row, column] = std::div(static_cast<int>(options.alignment), 3);
    const Vec2 slackShare = Vec2(column, row) / 2.0F;
    const float step = format.lineHeight * fittedSize;
    const float top = rect.Max().y - (rect.size.y - step * static_cast<float>(lines.size())) * slackShare.y;
    // Capitals and digits sit in the middle of their line.
    float baseline = top - (step + Font::Get(format.font).CapHeight() * fittedSize) / 2;

    for (const Line& line : lines) {
        Vec2 pen(rect.min.x + (rect.size.x - line.width) * slackShare.x, baseline);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Shape& shape = shapes[i];
            if (shape.box.size.x > 0 && std::cmp_less(i, options.shownCharacters)) {
                const Color color =
                    shape.font != nullptr ? characters[i].color.value_or(format.color.WithAlpha(1)) : Color();
                const Quad quad =
                    MakeQuad({pen + shape.box.min * fittedSize, shape.box.size * fittedSize},
                             Color32::From(color.WithAlpha(color.a * format.color.a)), {{2 * i, 0}, {1, 1}});
                for (const VertexIndex index : QuadIndices) {
                    indices.push_back(static_cast<VertexIndex>(vertices.size()) + index);
                }
                vertices.insert(vertices.end(), quad.begin(), quad.end());
            }
            pen.x += shape.advance * fittedSize;
        }
        baseline -= step;
    }
}

void TextLayout::Draw(Batcher& batcher, const DrawState& state, float pixelScale) const {
    Draw(batcher, vertices, indices, state, pixelScale);
}

void TextLayout::Draw(Batcher& batcher, std::span<const Vertex> mesh, std::span<const VertexIndex> triangles,
                      const DrawState& state, float pixelScale) const {
    if (state.tint.a <= 0) {
        return;
    }
    const int pixelSize = std::clamp(Math::RoundToInt(fittedSize * pixelScale), SmallestPixelSize, LargestPixelSize);
    if (format.shadow > 0) {
        DrawLayer(batcher, mesh, triangles, state, pixelSize, Layer::Shadow);
    }
    if (format.outline > 0) {
        DrawLayer(batcher, mesh, triangles, state, pixelSize, Layer::Outline);
    }
    DrawLayer(batcher, mesh, triangles, state, pixelSize, Layer::Face);
}

void TextLayout::DrawLayer(Batcher& batcher, std::span<const Vertex> mesh, std::span<const VertexIndex> triangles,
                           DrawState state, int pixelSize, Layer layer) const {
    if (layer != Layer::Face) {
        const Color color = layer == Layer::Shadow ? format.shadowColor : format.outlineColor;
        state.tint = color.WithAlpha(color.a * state.tint.a);
    }
    const float drop = layer == Layer::Shadow ? format.shadow * fittedSize : 0;

    for (std::size_t first = 0, count = 0; first + 3 <= triangles.size(); first += count) {
        const std::size_t character = CharacterAt(mesh[triangles[first]].uv);
        const auto run = triangles.subspan(first);
        const bool isQuad = run.size() >= 6 && run[3] == run[2] && run[5] == run[0];
        count = isQuad ? 6 : 3;
        if (character >= shapes.size() || (layer != Layer::Face && shapes[character].font == nullptr)) {
            continue;
        }

        Quad corners{mesh[run[0]], mesh[run[1]], mesh[run[2]], mesh[run[isQuad ? 4 : 0]]};
        for (Vertex& corner : corners) {
            corner.uv.x -= static_cast<float>(2 * character);
            corner.position.y -= drop;
            corner.color = layer == Layer::Face ? corner.color : Color32{.a = corner.color.a};
        }
        const auto order = std::span(QuadIndices).first(count);
        if (const Shape& shape = shapes[character]; shape.font == nullptr) {
            batcher.Draw(corners, order, characters[character].sprite, state);
        } else {
            const bool grown = layer != Layer::Face;
            batcher.Draw(corners, order,
                         GlyphRegion(batcher, *shape.font, *shape.glyph, shape.box, pixelSize, format.outline, grown),
                         state);
        }
    }
}
