/*
 * Turns marked-up text into a mesh of character quads and draws it with glyph pictures from the
 * batcher's atlas. Setting a text gives parallel lists of characters and shapes; arranging breaks
 * them into lines, shrinks the size if allowed, and writes quads whose uvs name a character
 * instead of a place in the atlas. Drawing finds the character again from the uv, so callers may
 * pass altered copies of the mesh, and the shadow and outline are made from the same quads. A mesh
 * drawn repeatedly unchanged is kept with its atlas uvs already worked out. A text has to be set
 * and then arranged before its own mesh has anything to draw, and each change of either raises the
 * layout version, which drops what was kept.
 */
#include "engine/render/TextLayout.h"

namespace {

// Fractions of the font size. The fringe leaves room for a glyph's smoothed edge.
constexpr float Fringe = 0.04F;
// An inline sprite is scaled to this height and keeps its proportions; the gap below is left on
// both of its sides.
constexpr float SpriteHeight = 1.1F;
constexpr float SpriteGap = 0.05F;

constexpr char32_t Arrow = 0x2192;

// Each try at fitting is 4% smaller than the last: 36, then 34.56, then about 33.18.
constexpr float ShrinkStep = 0.96F;
// A text given exactly its measured width must not wrap over a rounding error.
constexpr float Slack = 0.01F;
// Glyphs are painted within these pixel sizes only. Beyond them the quads keep their size and the
// picture is stretched or squeezed.
constexpr int SmallestPixelSize = 6;
constexpr int LargestPixelSize = 256;

// The atlas lets go of what has not been looked up for a while, so kept glyphs are looked up at least this often.
// Texts spread their lookups over the second half of it.
constexpr std::uint64_t LookUpFrames = 128;

// A glyph's box in pixels, the whole pixels painted around it, and its key in the atlas.
struct GlyphCell {
    Rect exact;
    Rect cell;
    Atlas::Key key = 0;
};

// Scales the box to pixels and grows it outward to whole ones. A box from 1.3 to 6.5 gets a cell
// from 1 to 7, and BoxWithin later finds the exact part inside it.
GlyphCell CellOf(const Font& font, const Glyph& glyph, const Rect& box, int pixelSize, float outline, bool grown) {
    const Rect exact{box.min * static_cast<float>(pixelSize), box.size * static_cast<float>(pixelSize)};
    const Vec2 corner = glm::floor(exact.min);
    const Rect cell{corner, glm::ceil(exact.Max()) - corner};

    // The top bit keeps these keys apart from those of sprites, which are addresses.
    const auto bits = [](auto value, int shift) { return static_cast<Atlas::Key>(value) << shift; };
    // Each field has to stay within its bits: the font's id below 64, the glyph's index below
    // 2^24. The pixel size is at most 256 in 12 bits, and the outline at most 10,000 in 20, since
    // SetText clamps it to 1. The box is not in the key, so the same look must always come with
    // the same box.
    const Atlas::Key key = bits(1, 63) | bits(grown, 62) | bits(font.Id(), 56) | bits(pixelSize, 44) |
                           bits(outline * 10'000, 24) | glyph.index;
    return {exact, cell, key};
}

// A glyph to be painted on the painter's own thread.
AtlasAhead::Wanted WantedGlyph(const Font& font, const Glyph& glyph, const GlyphCell& place, int pixelSize,
                               float outline, bool grown) {
    // The picture's size in pixels goes along with the job. The job captures the glyph and the
    // numbers by value, not by reference, because it may run after the layout's text has changed.
    return {place.key, place.cell.size.x * place.cell.size.y,
            [file = font.File(), id = font.Id(), glyph, pixelSize,
             grownBy = grown ? outline * static_cast<float>(pixelSize) : 0,
             cell = place.cell] { return Font::PaintElsewhere(file, id, glyph, pixelSize, grownBy, cell); }};
}

// Numbers change in place, so once a glyph is painted in a look, the digits are painted ahead in that look.
void PaintDigitsAhead(Batcher& batcher, Font& font, Atlas::Key painted, int pixelSize, float outline, bool grown) {
    std::vector<AtlasAhead::Wanted> wanted;
    for (char32_t digit = '0'; digit <= '9'; ++digit) {
        const Glyph& glyph = font.GlyphOf(digit);
        // The same padding as in ShapeOf. A digit painted ahead with another would be found under
        // the same key, but with a cell of the wrong extent.
        const float padding = outline + Fringe;
        const GlyphCell place = CellOf(font, glyph, {glyph.bounds.min - padding, glyph.bounds.size + 2 * padding},
                                       pixelSize, outline, grown);
        // The glyph being painted right now is left out, as the caller paints it itself.
        if (place.key != painted && !batcher.Holds(place.key)) {
            wanted.push_back(WantedGlyph(font, glyph, place, pixelSize, outline, grown));
        }
    }
    batcher.Ahead().Want(wanted);
}

// Looks a glyph up by its key and supplies the way to paint it. The region covers the whole cell,
// so its uv has to go through BoxWithin before it fits the character's quad.
const AtlasRegion& PaintedRegion(Batcher& batcher, Font& font, const Glyph& glyph, const GlyphCell& cell, int pixelSize,
                                 float outline, bool grown) {
    return batcher.Region(cell.key, [&] {
        PaintDigitsAhead(batcher, font, cell.key, pixelSize, outline, grown);
        return font.Paint(glyph, pixelSize, grown ? outline * static_cast<float>(pixelSize) : 0, cell.cell);
    });
}

// The part of a painted cell that the glyph's box covers.
Rect BoxWithin(const Rect& uv, const GlyphCell& cell) {
    // With a box from 1.3 to 6.5 in a cell from 1 to 7, the part starts 0.05 of the way across and
    // is about 0.867 of the cell wide.
    return {uv.At((cell.exact.min - cell.cell.min) / cell.cell.size), uv.size * cell.exact.size / cell.cell.size};
}

AtlasRegion GlyphRegion(Batcher& batcher, Font& font, const Glyph& glyph, const Rect& box, int pixelSize, float outline,
                        bool grown) {
    const GlyphCell cell = CellOf(font, glyph, box, pixelSize, outline, grown);
    // A copy, as its uv is narrowed to the box while the atlas's own region has to go on covering
    // the cell.
    AtlasRegion region = PaintedRegion(batcher, font, glyph, cell, pixelSize, outline, grown);
    region.uv = BoxWithin(region.uv, cell);
    return region;
}

// The byte of a vertex's colour channel that, multiplied by `tint` as the batcher multiplies them, gives exactly
// `wanted`; none where no byte does.
std::optional<std::uint8_t> ChannelUnder(float wanted, float tint) {
    // Under a tint of zero only a wanted zero can be met, and byte 0 stands for it.
    const float guess = tint > 0 ? wanted / tint * 255 : 0;
    // Written as a negation so that a NaN is turned away too, before the conversion to an integer.
    if (!(guess > -1 && guess < 256)) {
        return std::nullopt;
    }
    // The division may round to a neighbouring byte, so those are tried as well. The comparison is
    // exact on purpose: half brightness under a full tint has no byte, since 127 gives about 0.498
    // and 128 about 0.502.
    const int nearest = static_cast<int>(std::lround(guess));
    for (const int byte : {nearest, nearest - 1, nearest + 1}) {
        if (byte >= 0 && byte <= 255 && static_cast<float>(byte) / 255.0F * tint == wanted) {
            return static_cast<std::uint8_t>(byte);
        }
    }
    return std::nullopt;
}

// The colour that a vertex drawn under `tint` needs in order to come out exactly as one of `color` under `layerTint`.
std::optional<Color32> ColorUnder(Color32 color, const Color& layerTint, const Color& tint) {
    const Color wanted = color.ToColor() * layerTint;
    const std::optional<std::uint8_t> r = ChannelUnder(wanted.r, tint.r);
    const std::optional<std::uint8_t> g = ChannelUnder(wanted.g, tint.g);
    const std::optional<std::uint8_t> b = ChannelUnder(wanted.b, tint.b);
    const std::optional<std::uint8_t> a = ChannelUnder(wanted.a, tint.a);
    if (!r || !g || !b || !a) {
        return std::nullopt;
    }
    return Color32{*r, *g, *b, *a};
}

// A region whose uvs are already in the atlas.
AtlasRegion Placed(unsigned ownTexture, bool isBackdrop) {
    // The unit square leaves each uv as it is.
    return {.ownTexture = ownTexture, .uv = {{0, 0}, {1, 1}}, .isBackdrop = isBackdrop};
}

} // namespace

// Keeps one shape for each character, at the same index; the later steps rely on that. The mesh is
// emptied, so nothing is drawn until Arrange makes it again.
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
        // The hyphen takes the arrow's shape and the other character an empty one, with no width
        // and no quad. Both characters stay in the list, so indices and the count of shown
        // characters do not shift.
        if (characters[i - 1].code == '-' && characters[i].code == '>') {
            shapes[i - 1] = ShapeOf({.code = Arrow});
            shapes[i] = {};
        }
    }
    vertices.clear();
    indices.clear();
    isFitted = false;
    arranged.reset();
    ++layoutVersion;
}

// The mesh holds colours, so it has to be arranged again. The fitted size does not depend on
// colour and stays valid.
void TextLayout::SetColor(Color color) {
    if (color != format.color) {
        format.color = color;
        vertices.clear();
        indices.clear();
        arranged.reset();
        ++layoutVersion;
    }
}

bool TextLayout::IsInOneColor() const {
    // A layer without width is not drawn, so its alpha does not count.
    return std::ranges::all_of(
               characters,
               [](const MarkedCharacter& character) { return !character.color && character.sprite == nullptr; }) &&
           (format.outline <= 0 || format.outlineColor.a == 1) && (format.shadow <= 0 || format.shadowColor.a == 1);
}

TextLayout::Shape TextLayout::ShapeOf(const MarkedCharacter& character) const {
    // Line breaks and other control characters get no font, no box and no advance.
    if (character.code < ' ') {
        return {};
    }
    // The heading fonts have old-style digits, whose 1 and 0 read as letters.
    const bool isDigit = character.code >= '0' && character.code <= '9';
    Font& font = Font::Get(isDigit ? Typeface::Body : format.font, format.italic || character.italic);
    if (character.sprite != nullptr) {
        // A sprite of 200 by 100 becomes 2.2 by 1.1 font sizes and advances the pen by 2.3. It is
        // centred on the height of the capitals, and its shape has no font, which is how the
        // drawing code tells it from a glyph.
        const Vec2 size = character.sprite->size * (SpriteHeight / character.sprite->size.y);
        return {.box = {{SpriteGap, (font.CapHeight() - size.y) / 2}, size}, .advance = size.x + 2 * SpriteGap};
    }
    const Glyph& glyph = font.GlyphOf(character.code);
    // A blank glyph gets no padding, so that its box stays without width and no quad, picture or
    // upload is spent on it.
    const float padding = glyph.bounds.size.x > 0 ? format.outline + Fringe : 0;
    // Outlined letters, and words still more, stand further apart, or they would run together.
    const float tracking = character.code == ' ' ? format.outline : format.outline / 4;
    // The box grows by the padding on every side. With an outline of 0.2, a letter advances 0.05
    // further and a space 0.2 further.
    return {&font, &glyph, {glyph.bounds.min - padding, glyph.bounds.size + 2 * padding}, glyph.advance + tracking};
}

// This replaces the lines of the last arrangement, so the next Arrange does its work again even
// for the same rectangle.
Vec2 TextLayout::Measure(float width) {
    return BreakLines(format.size, width);
}

// Fills each line with as many whole words as fit and returns the widest line and the height of
// all line steps. An empty text has no lines and no size. A line break at the very end adds no
// line, but two in a row leave an empty one.
Vec2 TextLayout::BreakLines(float size, float width) {
    arranged.reset();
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
            // Remembers the line as it stood before the space, so spaces at its end never count
            // towards its width. For "ab cd" with letters 10 wide, a space of 5 and a width of 30,
            // "ab" is noted at 20; "c" would reach 35, so the line ends after "ab" and the next
            // starts at "c".
            if (characters[i].code == ' ') {
                wholeWords = line;
            } else if (pen <= width + Slack || line.end == begin) {
                // The first character of a line is taken even when it is too wide; otherwise the
                // outer loop would never move on.
                line = {begin, i + 1, pen};
            } else {
                break;
            }
        }
        if (i == characters.size() || characters[i].code == '\n') {
            begin = i + 1;
        } else {
            // Without a whole word to go back to, the word is cut where it stops fitting, and Fit
            // hears of it through this flag.
            brokeWord |= wholeWords.end == begin;
            line = wholeWords.end == begin ? line : wholeWords;
            // Needs no check for the end of the text: the inner loop stopped at a character that
            // is not a space, and this stops there at the latest.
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
    // The smallest size is always tried itself: from 36 with a minimum of 34 the tries are 36,
    // 34.56 and 34. A text already at or below the minimum is never enlarged, and without a
    // minimum the first try stands even if it overflows.
    for (fittedSize = format.size;; fittedSize = std::max(fittedSize * ShrinkStep, options.minSize)) {
        const Vec2 size = BreakLines(fittedSize, width);
        // The space above the first line and below the last may stick out.
        const float height = size.y - (format.lineHeight - 1) * fittedSize;
        // A single line counts as exactly one font size high: at size 36 and line height 1.2, 43.2
        // less 7.2. A cut word counts as not fitting, so shrinking is preferred to cutting.
        const bool fits = size.x <= room.x + Slack && height <= room.y + Slack && !brokeWord;
        if (fits || options.minSize <= 0 || fittedSize <= options.minSize) {
            return;
        }
    }
}

void TextLayout::Arrange(const Rect& rect, const TextOptions& options) {
    // Returning early also leaves the layout version alone, so that calling this every frame does
    // not throw away the kept drawing.
    if (arranged && arranged->first == rect && arranged->second == options) {
        return;
    }
    Fit(rect.size, options);
    isFitted = true;
    vertices.clear();
    indices.clear();
    ++layoutVersion;

    // The alignments are listed in rows of three. Right is number 5, so row 1 and column 2, which
    // puts all of the spare width on the left and half of the spare height above.
    const auto [row, column] = std::div(static_cast<int>(options.alignment), 3);
    const Vec2 slackShare = Vec2(column, row) / 2.0F;
    const float step = format.lineHeight * fittedSize;
    // Where the lines are taller than the rectangle the spare height is negative, and centred text
    // sticks out equally above and below.
    const float top = rect.Max().y - (rect.size.y - step * static_cast<float>(lines.size())) * slackShare.y;
    // Capitals and digits sit in the middle of their line.
    float baseline = top - (step + Font::Get(format.font).CapHeight() * fittedSize) / 2;

    for (const Line& line : lines) {
        Vec2 pen(rect.min.x + (rect.size.x - line.width) * slackShare.x, baseline);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Shape& shape = shapes[i];
            // A hidden or blank character gets no quad but still moves the pen, so a text revealed
            // bit by bit does not shift. The comparison minds the sign, so a negative count shows
            // nothing.
            if (shape.box.size.x > 0 && std::cmp_less(i, options.shownCharacters)) {
                // The format's alpha is left out here because the quad's colour is multiplied by
                // it below; otherwise 0.5 would end up as 0.25. Sprites take only that alpha, not
                // the text's colour.
                const Color color =
                    shape.font != nullptr ? characters[i].color.value_or(format.color.WithAlpha(1)) : Color();
                // Character i spans 2i to 2i + 1 in uv, with a gap of 1 before the next. For
                // character 3, CharacterAt turns both 6 and 7 into 3, with half a unit to spare
                // for rounding.
                const Quad quad =
                    MakeQuad({pen + shape.box.min * fittedSize, shape.box.size * fittedSize},
                             Color32::From(color.WithAlpha(color.a * format.color.a)), {{2 * i, 0}, {1, 1}});
                // The indices count from the present number of vertices, so they are added before
                // the quad's own vertices.
                for (const VertexIndex index : QuadIndices) {
                    indices.push_back(static_cast<VertexIndex>(vertices.size()) + index);
                }
                vertices.insert(vertices.end(), quad.begin(), quad.end());
            }
            pen.x += shape.advance * fittedSize;
        }
        baseline -= step;
    }
    arranged.emplace(rect, options);
}

void TextLayout::WantGlyphs(const Batcher* batcher, Vec2 room, const TextOptions& options, float pixelScale,
                            std::u32string_view also, WantedGlyphs& wanted) {
    if (!isFitted) {
        // Arrange fits it again. Only a text that may shrink has to be broken into lines for that.
        if (options.minSize > 0) {
            Fit(room, options);
        } else {
            fittedSize = format.size;
        }
    }
    // Has to be worked out as in Draw, or the pictures painted ahead would have other keys than
    // those looked up.
    const int pixelSize = PixelSize(pixelScale);
    for (const Layer layer : LayersDrawn()) {
        // The shadow and the outline use the same grown picture, so the second of them finds its
        // key already in the set.
        const bool grown = layer != Layer::Face;
        const auto want = [&](const Shape& shape) {
            if (shape.font == nullptr || shape.box.size.x <= 0) {
                return;
            }
            const GlyphCell cell = CellOf(*shape.font, *shape.glyph, shape.box, pixelSize, format.outline, grown);
            if ((batcher == nullptr || !batcher->Holds(cell.key)) && wanted.keys.insert(cell.key).second) {
                wanted.pictures.push_back(
                    WantedGlyph(*shape.font, *shape.glyph, cell, pixelSize, format.outline, grown));
            }
        };
        std::ranges::for_each(shapes, want);
        for (const char32_t code : also) {
            want(ShapeOf({.code = code}));
        }
    }
}

void TextLayout::Draw(Batcher& batcher, const DrawState& state, float pixelScale) {
    // Version 0 is enough for the layout's own mesh, as whatever changes that mesh raises the
    // layout version as well.
    Draw(batcher, vertices, indices, state, pixelScale, 0);
}

int TextLayout::PixelSize(float pixelScale) const {
    // Rounding lets nearly equal scales share their pictures: 36.36 and 36 both give 36.
    return std::clamp(Math::RoundToInt(fittedSize * pixelScale), SmallestPixelSize, LargestPixelSize);
}

std::span<const TextLayout::Layer> TextLayout::LayersDrawn() const {
    // Ordered from back to front, as they are drawn. The arrays are static because the returned
    // span points into them.
    static constexpr std::array All{Layer::Shadow, Layer::Outline, Layer::Face};
    static constexpr std::array Outlined{Layer::Outline, Layer::Face};
    static constexpr std::array Shadowed{Layer::Shadow, Layer::Face};
    static constexpr std::array Plain{Layer::Face};
    if (format.shadow > 0) {
        return format.outline > 0 ? std::span<const Layer>(All) : Shadowed;
    }
    return format.outline > 0 ? std::span<const Layer>(Outlined) : Plain;
}

DrawState TextLayout::LayerState(DrawState state, Layer layer) const {
    if (layer != Layer::Face) {
        // The shadow and outline keep their own colour and take only the alpha of the tint: 0.5
        // under a tint of 0.5 gives 0.25.
        const Color color = layer == Layer::Shadow ? format.shadowColor : format.outlineColor;
        state.tint = color.WithAlpha(color.a * state.tint.a);
    }
    return state;
}

void TextLayout::Draw(Batcher& batcher, std::span<const Vertex> mesh, std::span<const VertexIndex> triangles,
                      const DrawState& state, float pixelScale) const {
    if (state.tint.a <= 0) {
        return;
    }
    const int pixelSize = PixelSize(pixelScale);
    for (const Layer layer : LayersDrawn()) {
        DrawLayer(batcher, mesh, triangles, state, pixelSize, layer);
    }
}

// The first draw of a mesh notes what it was given and draws directly, the second builds the kept
// form, and later ones reuse it.
void TextLayout::Draw(Batcher& batcher, std::span<const Vertex> mesh, std::span<const VertexIndex> triangles,
                      const DrawState& state, float pixelScale, std::uint64_t meshVersion) {
    if (state.tint.a <= 0) {
        return;
    }
    const int pixelSize = PixelSize(pixelScale);
    // The mesh is compared by address and length, not by content, so a caller that changes
    // vertices in place has to pass a new version. The layout version starts at 1 and the kept one
    // at 0, so the first draw always differs.
    if (kept.meshVersion != meshVersion || kept.layoutVersion != layoutVersion || kept.pixelSize != pixelSize ||
        kept.mesh != mesh.data() || kept.meshSize != mesh.size() || kept.triangleCount != triangles.size()) {
        // A text is kept only once it has been drawn twice alike: many change every frame, or last only a moment.
        kept.meshVersion = meshVersion;
        kept.layoutVersion = layoutVersion;
        kept.pixelSize = pixelSize;
        kept.mesh = mesh.data();
        kept.meshSize = mesh.size();
        kept.triangleCount = triangles.size();
        kept.isBuilt = false;
        Draw(batcher, mesh, triangles, state, pixelScale);
        return;
    }
    if (!kept.isBuilt) {
        Keep(mesh, triangles);
        Tint(state);
    } else if (state.tint != kept.tint) {
        Tint(state);
    }
    const std::uint64_t frame = batcher.Frame();
    // Read before anything is looked up, so that an emptying during this very draw shows at the
    // end and makes the next draw look everything up again.
    const int clears = batcher.AtlasClears();
    const bool mayHaveMoved = clears != kept.atlasClears || frame >= kept.nextLookUp;
    const std::span<const Vertex> keptVertices = kept.vertices;
    // While nothing may have moved, a run is drawn from what it holds itself, without a look at its characters.
    for (KeptRun& run : std::span(kept.runs).first(kept.runCount)) {
        const DrawState layerState = RunState(state, run);
        if (run.isSprite) {
            batcher.Draw(keptVertices.subspan(run.firstVertex, 4), std::span(QuadIndices).first(run.indexCount),
                         run.sprite, layerState);
            continue;
        }
        const std::span<KeptCharacter> shown = std::span(kept.characters).subspan(run.begin, run.end - run.begin);
        if (mayHaveMoved) {
            // A glyph that has to be painted may empty the atlas, and so move those looked up before it.
            for (bool moved = true; moved;) {
                // Goes over the run until a whole pass finds every glyph where it was.
                moved = false;
                for (KeptCharacter& character : shown) {
                    // Refresh stands first so that it is called for every glyph, even after one
                    // has moved.
                    moved = Refresh(batcher, character) || moved;
                }
            }
            // A run of glyphs is never empty, as Group opens one only for a character that it then
            // adds.
            const Place& first = shown.front().place;
            run.ownTexture = first.ownTexture;
            run.isBackdrop = first.isBackdrop;
            // Whether a batch blends may differ from layer to layer over an opaque picture, which no glyph is.
            run.isOnePiece = !(kept.joinsLayers && first.isBackdrop) &&
                             std::ranges::all_of(shown, [&first](const KeptCharacter& character) {
                                 return character.place.ownTexture == first.ownTexture &&
                                        character.place.isBackdrop == first.isBackdrop;
                             });
        }
        if (run.isOnePiece) {
            batcher.Draw(keptVertices.subspan(run.firstVertex, 4 * shown.size()),
                         std::span(kept.indices).subspan(run.firstIndex, run.indexCount),
                         Placed(run.ownTexture, run.isBackdrop), layerState, run.triangles, kept.uvVersion);
            continue;
        }
        // Glyphs on different textures go one by one, in the same order, so that overlaps look the
        // same.
        for (const KeptCharacter& character : shown) {
            batcher.Draw(keptVertices.subspan(character.firstVertex, 4), std::span(QuadIndices).first(character.count),
                         Placed(character.place.ownTexture, character.place.isBackdrop), layerState);
        }
    }
    if (mayHaveMoved) {
        // What was drawn before the atlas emptied was right, but is now elsewhere.
        kept.atlasClears = batcher.AtlasClears() == clears ? clears : -1;
        // The next look-up comes 64 to 127 frames from now. The layout's address decides which, so
        // texts first drawn together do not all look up in the same frame.
        const auto spread = static_cast<std::uint64_t>(std::hash<const void*>()(this) >> 4U) % (LookUpFrames / 2);
        kept.nextLookUp = frame + LookUpFrames / 2 + spread;
    }
}

// Reads the triangles back into quads. Six indices that share corners as 0, 1, 2, 2, 3, 0 do are
// one quad; otherwise three are taken as a lone triangle, whose first corner is repeated as the
// fourth. One or two indices left at the end are ignored.
template <class Visit>
void TextLayout::ForEachQuad(std::span<const Vertex> mesh, std::span<const VertexIndex> triangles, Layer layer,
                             const Visit& visit) const {
    const float drop = layer == Layer::Shadow ? format.shadow * fittedSize : 0;
    for (std::size_t first = 0, count = 0; first + 3 <= triangles.size(); first += count) {
        const std::size_t character = CharacterAt(mesh[triangles[first]].uv);
        const auto run = triangles.subspan(first);
        const bool isQuad = run.size() >= 6 && run[3] == run[2] && run[5] == run[0];
        count = isQuad ? 6 : 3;
        // Skips characters that the present text does not have, and keeps sprites out of the
        // shadow and outline. The count is set before this, so the loop still moves on.
        if (character >= shapes.size() || (layer != Layer::Face && shapes[character].font == nullptr)) {
            continue;
        }

        Quad corners{mesh[run[0]], mesh[run[1]], mesh[run[2]], mesh[run[isQuad ? 4 : 0]]};
        for (Vertex& corner : corners) {
            // Brings the uv back to a fraction of the character's box, so a corner cut partway
            // through still shows the right part of the glyph.
            corner.uv.x -= static_cast<float>(2 * character);
            corner.position.y -= drop;
            corner.color = layer == Layer::Face ? corner.color : Color32{.a = corner.color.a};
        }
        visit(character, std::as_const(corners), count);
    }
}

// Lays out the characters of all layers one after another, with four vertices each even for a
// triangle. Glyph uvs are still fractions of the box here; Refresh puts them into the atlas before
// the first draw.
void TextLayout::Keep(std::span<const Vertex> mesh, std::span<const VertexIndex> triangles) {
    const int pixelSize = kept.pixelSize;
    kept.isBuilt = true;
    kept.characters.clear();
    kept.vertices.clear();
    kept.colors.clear();

    for (const Layer layer : LayersDrawn()) {
        ForEachQuad(mesh, triangles, layer, [&](std::size_t character, const Quad& corners, std::size_t count) {
            const Shape& shape = shapes[character];
            KeptCharacter entry{.character = character,
                                .layer = layer,
                                .isSprite = shape.font == nullptr,
                                .sprite = characters[character].sprite,
                                .grown = layer != Layer::Face,
                                .firstVertex = kept.vertices.size(),
                                .count = count};
            // The fractions are kept apart because the vertices' uvs are overwritten each time the
            // glyph moves.
            std::ranges::transform(corners, entry.corners.begin(), &Vertex::uv);
            kept.vertices.insert(kept.vertices.end(), corners.begin(), corners.end());
            std::ranges::transform(corners, std::back_inserter(kept.colors), &Vertex::color);
            if (!entry.isSprite) {
                const GlyphCell cell =
                    CellOf(*shape.font, *shape.glyph, shape.box, pixelSize, format.outline, entry.grown);
                entry.exact = cell.exact;
                entry.cell = cell.cell;
                entry.key = cell.key;
            }
            kept.characters.push_back(entry);
        });
    }
    Group(false);
}

// Splits the kept characters into runs, with each sprite on its own. For an outlined "a", sprite,
// "b", joining gives one run of both outlines and the face of "a", then the sprite, then the face
// of "b"; without joining, the outlines and the face of "a" are separate runs.
void TextLayout::Group(bool joinLayers) {
    kept.joinsLayers = joinLayers;
    // The runs start anew, so the glyphs are looked up again for them.
    kept.atlasClears = -1;
    kept.runCount = 0;
    kept.indices.clear();
    for (std::size_t i = 0; i < kept.characters.size(); ++i) {
        const KeptCharacter& entry = kept.characters[i];
        const bool joins = !entry.isSprite && kept.runCount > 0 && !kept.runs[kept.runCount - 1].isSprite &&
                           (joinLayers || kept.runs[kept.runCount - 1].layer == entry.layer);
        if (!joins) {
            // The runs of the last arrangement are reused, so that their triangles keep their room.
            if (kept.runCount == kept.runs.size()) {
                kept.runs.emplace_back();
            }
            KeptRun& fresh = kept.runs[kept.runCount++];
            fresh.layer = entry.layer;
            fresh.begin = fresh.end = i;
            fresh.firstVertex = entry.firstVertex;
            fresh.firstIndex = kept.indices.size();
            fresh.indexCount = entry.isSprite ? entry.count : 0;
            fresh.isSprite = entry.isSprite;
            fresh.sprite = entry.sprite;
            fresh.isOnePiece = true;
            fresh.triangles.version = 0;
        }
        KeptRun& last = kept.runs[kept.runCount - 1];
        if (!entry.isSprite) {
            // Indices count from the run's first vertex, as the run is drawn from a span that
            // starts there. Its third glyph starts at 8.
            const auto base = static_cast<VertexIndex>(entry.firstVertex - last.firstVertex);
            for (const VertexIndex index : std::span(QuadIndices).first(entry.count)) {
                kept.indices.push_back(base + index);
            }
            last.indexCount += entry.count;
        }
        ++last.end;
    }
}

std::optional<Color> TextLayout::JoinedTint(const DrawState& state) const {
    // The face's own tint serves where the other layers' colours are black or the face's, and white where the face
    // is in one colour.
    for (const Color tint : {state.tint, Color::White().WithAlpha(state.tint.a)}) {
        // Neighbouring vertices nearly always share their colour.
        std::optional<std::pair<Color32, Layer>> last;
        const bool serves = std::ranges::all_of(kept.characters, [&](const KeptCharacter& character) {
            // Sprites are drawn in runs of their own under their layer's tint, so they set no
            // condition.
            if (character.isSprite) {
                return true;
            }
            const Color layerTint = LayerState(state, character.layer).tint;
            return std::ranges::all_of(std::span(kept.colors).subspan(character.firstVertex, 4), [&](Color32 color) {
                if (last && last->first == color && last->second == character.layer) {
                    return true;
                }
                // Noted before the answer is known: a failure ends the search for this tint, so
                // whatever is compared with later has served.
                last.emplace(color, character.layer);
                return ColorUnder(color, layerTint, tint).has_value();
            });
        });
        if (serves) {
            return tint;
        }
    }
    return std::nullopt;
}

void TextLayout::Tint(const DrawState& state) {
    // With a single layer there is nothing to join.
    const std::optional<Color> joined = LayersDrawn().size() > 1 ? JoinedTint(state) : std::nullopt;
    const bool wasJoined = kept.joinsLayers;
    if (joined.has_value() != wasJoined) {
        Group(joined.has_value());
    }
    kept.tint = state.tint;
    // The vertices still have their own colours, and the tint is applied as the runs are drawn.
    if (!joined && !wasJoined) {
        return;
    }
    kept.joinedTint = joined.value_or(state.tint);
    std::optional<std::tuple<Color32, Layer, Color32>> last;
    for (const KeptCharacter& character : kept.characters) {
        const Color layerTint = LayerState(state, character.layer).tint;
        for (std::size_t i = character.firstVertex; i < character.firstVertex + 4; ++i) {
            const Color32 own = kept.colors[i];
            // Sprites are never made over, and once the layers are parted every vertex gets back
            // the colour it had.
            if (!joined || character.isSprite) {
                kept.vertices[i].color = own;
                continue;
            }
            if (!last || std::get<0>(*last) != own || std::get<1>(*last) != character.layer) {
                last.emplace(own, character.layer, ColorUnder(own, layerTint, *joined).value_or(own));
            }
            kept.vertices[i].color = std::get<2>(*last);
        }
    }
    // New colours have to count as a change of the vertices just as new uvs do.
    ++kept.uvVersion;
}

DrawState TextLayout::RunState(const DrawState& state, const KeptRun& run) const {
    // The vertices already carry their layer's colour here, and the run's layer is only that of
    // its first glyph.
    if (kept.joinsLayers && !run.isSprite) {
        DrawState joined = state;
        joined.tint = kept.joinedTint;
        return joined;
    }
    return LayerState(state, run.layer);
}

// Looks a glyph up, painting it if need be, and returns whether its place is new. The look-up
// matters even when nothing has moved, as it keeps the glyph in use in the atlas.
bool TextLayout::Refresh(Batcher& batcher, KeptCharacter& character) {
    const Shape& shape = shapes[character.character];
    const GlyphCell cell{character.exact, character.cell, character.key};
    const AtlasRegion& region =
        PaintedRegion(batcher, *shape.font, *shape.glyph, cell, kept.pixelSize, format.outline, character.grown);
    if (character.isPlaced && region.uv == character.place.uv && region.ownTexture == character.place.ownTexture &&
        region.isBackdrop == character.place.isBackdrop) {
        return false;
    }
    character.place = {.ownTexture = region.ownTexture, .uv = region.uv, .isBackdrop = region.isBackdrop};
    character.isPlaced = true;
    ++kept.uvVersion;
    // The place remembers the whole cell for comparison, while the vertices get the part that the
    // box covers.
    const Rect uv = BoxWithin(region.uv, cell);
    for (std::size_t i = 0; i < character.corners.size(); ++i) {
        kept.vertices[character.firstVertex + i].uv = uv.At(character.corners[i]);
    }
    return true;
}

void TextLayout::DrawLayer(Batcher& batcher, std::span<const Vertex> mesh, std::span<const VertexIndex> triangles,
                           DrawState state, int pixelSize, Layer layer) const {
    state = LayerState(state, layer);
    ForEachQuad(mesh, triangles, layer, [&](std::size_t character, const Quad& corners, std::size_t count) {
        const auto order = std::span(QuadIndices).first(count);
        if (const Shape& shape = shapes[character]; shape.font == nullptr) {
            batcher.Draw(corners, order, characters[character].sprite, state);
        } else {
            const bool grown = layer != Layer::Face;
            // The corners' uvs are fractions of the box here, so the region is narrowed to the box
            // for them. Each glyph is looked up on every such draw.
            batcher.Draw(corners, order,
                         GlyphRegion(batcher, *shape.font, *shape.glyph, shape.box, pixelSize, format.outline, grown),
                         state);
        }
    });
}
