#pragma once

#include "engine/render/Batcher.h"
#include "engine/render/Font.h"
#include "engine/render/Markup.h"

#include <limits>
#include <optional>
#include <unordered_set>

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The look of a text.
struct TextFormat {
    Typeface font = Typeface::Body;
    float size = 36;
    Color color;
    bool italic = false;
    // The outline's width, the shadow's drop and the distance between baselines are fractions of the size.
    float outline = 0;
    Color outlineColor = Color::Black();
    float shadow = 0;
    Color shadowColor = Color::Black();
    float lineHeight = 1.2F;
};

// How a text is fitted into its rectangle.
struct TextOptions {
    bool operator==(const TextOptions&) const = default;

    TextAlignment alignment = TextAlignment::Center;
    bool wrap = true;
    // Above zero, a text that does not fit shrinks until it does, but not below this size.
    float minSize = 0;
    // Characters beyond this many take up their room, but are not shown.
    int shownCharacters = std::numeric_limits<int>::max();
};

// Glyphs to be painted ahead, each once.
struct WantedGlyphs {
    std::unordered_set<Atlas::Key> keys;
    std::vector<AtlasAhead::Wanted> pictures;
};

// A text set in lines. Measuring and arranging need no window; glyphs are painted when they are drawn.
class TextLayout {
public:
    // Without a sheet the text is plain.
    void SetText(std::string_view text, const TextFormat& textFormat, const MarkupSheet* sheet = nullptr);
    // The same as setting the text again in another colour, without reading it again.
    void SetColor(Color color);
    // Whether the text in white, tinted with a colour as it is drawn, looks as the text in that colour: no character
    // has a colour of its own or is a sprite, and the outline and shadow are opaque.
    bool IsInOneColor() const;

    // The size that the text takes at its full font size when wrapped to a width.
    Vec2 Measure(float width = std::numeric_limits<float>::infinity());

    // Sets the text in a rectangle, y up, and makes its mesh; unless it is set there so already.
    void Arrange(const Rect& rect, const TextOptions& options = {});

    // One quad for each character that leaves a mark, in reading order. A vertex's uv names its character and corner.
    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const VertexIndex> Indices() const { return indices; }

    // The index of the character that a uv of the mesh lies in.
    static std::size_t CharacterAt(Vec2 uv) { return static_cast<std::size_t>(std::max(uv.x + 0.5F, 0.0F) / 2); }

    int LineCount() const { return static_cast<int>(lines.size()); }
    float FittedSize() const { return fittedSize; }

    // Adds the glyphs that drawing the text at this scale will paint to `wanted`, and those of `also` in the same look,
    // but for those that the batcher, if given, holds already. Unless it is arranged already, the text is fitted into
    // `room` first, as Arrange would fit it.
    void WantGlyphs(const Batcher* batcher, Vec2 room, const TextOptions& options, float pixelScale,
                    std::u32string_view also, WantedGlyphs& wanted);

    // `pixelScale` is the number of screen pixels to a unit of the layout, and picks the glyphs' resolution. Leave
    // passing animations out of it: each new size is painted anew.
    void Draw(Batcher& batcher, const DrawState& state, float pixelScale);

    // Draws a copy of the mesh whose vertices were moved, recoloured, repeated or dropped, with their uv left alone.
    // Outline and shadow follow.
    void Draw(Batcher& batcher, std::span<const Vertex> mesh, std::span<const VertexIndex> triangles,
              const DrawState& state, float pixelScale) const;

    // The same, for a copy that stays as it is until `meshVersion` changes. What is given to the batcher is kept
    // meanwhile, and only the glyphs' places in the atlas are looked up again.
    void Draw(Batcher& batcher, std::span<const Vertex> mesh, std::span<const VertexIndex> triangles,
              const DrawState& state, float pixelScale, std::uint64_t meshVersion);

private:
    // A character's shape. Lengths are fractions of the font size; the box has room for the outline.
    struct Shape {
        Font* font = nullptr;
        const Glyph* glyph = nullptr;
        Rect box;
        float advance = 0;
    };

    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
    };

    enum class Layer { Shadow, Outline, Face };

    // Where a glyph's picture lay in the atlas.
    struct Place {
        unsigned ownTexture = 0;
        Rect uv;
        bool isBackdrop = false;
    };

    // One character of one layer as it was last given to the batcher: a glyph, or an inline sprite.
    struct KeptCharacter {
        std::size_t character = 0;
        Layer layer = Layer::Face;
        Atlas::Key key = 0;
        bool isSprite = false;
        const Sprite* sprite = nullptr;
        // The glyph's exact box and the whole pixels painted around it.
        Rect exact;
        Rect cell;
        // Where the glyph's picture lay in the atlas when its uvs were worked out.
        Place place;
        bool isPlaced = false;
        bool grown = false;
        std::size_t firstVertex = 0;
        std::size_t count = 0;
        std::array<Vec2, 4> corners;
    };

    // A stretch of glyphs that goes to the batcher in one piece while they share their texture, or an inline sprite on
    // its own. While the layers are joined, a stretch may run from the shadow through the outline into the face.
    struct KeptRun {
        Layer layer = Layer::Face;
        std::size_t begin = 0;
        std::size_t end = 0;
        std::size_t firstVertex = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        bool isSprite = false;
        const Sprite* sprite = nullptr;
        // The texture of its first glyph as last looked up.
        unsigned ownTexture = 0;
        bool isBackdrop = false;
        // Whether its glyphs are all on one texture.
        bool isOnePiece = true;
        KeptTriangles triangles;
    };

    // The layers of a mesh, ready to draw, with uvs in the atlas.
    struct Kept {
        std::uint64_t meshVersion = 0;
        std::uint64_t layoutVersion = 0;
        const Vertex* mesh = nullptr;
        std::size_t meshSize = 0;
        std::size_t triangleCount = 0;
        int pixelSize = 0;
        bool isBuilt = false;
        // The atlas as the glyphs were last looked up in it, and the frame by which they are looked up again.
        int atlasClears = -1;
        std::uint64_t nextLookUp = 0;
        // Changes with every uv.
        std::uint64_t uvVersion = 0;
        std::vector<KeptCharacter> characters;
        // Only the first `runCount` are in use.
        std::vector<KeptRun> runs;
        std::size_t runCount = 0;
        std::vector<Vertex> vertices;
        std::vector<VertexIndex> indices;
        // The colours of the vertices as each layer has them, before they are made over for the joined tint.
        std::vector<Color32> colors;
        // Whether the layers' glyphs go to the batcher together, each vertex carrying its layer's colour, all under
        // `joinedTint`; they then draw exactly as they would one layer at a time under `tint`.
        bool joinsLayers = false;
        Color tint;
        Color joinedTint;
    };

    Shape ShapeOf(const MarkedCharacter& character) const;
    Vec2 BreakLines(float size, float width);
    void Fit(Vec2 room, const TextOptions& options);
    // Calls `visit` with each character of a mesh that shows in a layer, its corners as the layer draws them, and
    // the number of its indices.
    template <class Visit>
    void ForEachQuad(std::span<const Vertex> mesh, std::span<const VertexIndex> triangles, Layer layer,
                     const Visit& visit) const;
    void DrawLayer(Batcher& batcher, std::span<const Vertex> mesh, std::span<const VertexIndex> triangles,
                   DrawState state, int pixelSize, Layer layer) const;
    int PixelSize(float pixelScale) const;
    std::span<const Layer> LayersDrawn() const;
    DrawState LayerState(DrawState state, Layer layer) const;
    void Keep(std::span<const Vertex> mesh, std::span<const VertexIndex> triangles);
    // Groups the kept characters into runs, across layers or within each.
    void Group(bool joinLayers);
    // Takes a new tint for the kept layers: joins them where one tint serves them all, and parts them where none does.
    void Tint(const DrawState& state);
    // The tint under which every glyph's vertices, made over, draw as their layers would, if there is one.
    std::optional<Color> JoinedTint(const DrawState& state) const;
    DrawState RunState(const DrawState& state, const KeptRun& run) const;
    bool Refresh(Batcher& batcher, KeptCharacter& character);

    TextFormat format;
    std::vector<MarkedCharacter> characters;
    std::vector<Shape> shapes;
    std::vector<Line> lines;
    std::vector<Vertex> vertices;
    std::vector<VertexIndex> indices;
    float fittedSize = 0;
    // Whether fittedSize is that of the text as it was last set.
    bool isFitted = false;
    // Where and how the text as it was last set is arranged, while the lines and the mesh are those made there.
    std::optional<std::pair<Rect, TextOptions>> arranged;
    bool brokeWord = false;
    // Counts the changes of the text, its look and its arrangement.
    std::uint64_t layoutVersion = 1;
    Kept kept;
};
