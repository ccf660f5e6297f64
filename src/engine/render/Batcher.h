#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/AtlasAhead.h"
#include "engine/render/Fog.h"
#include "engine/render/Sprite.h"
#include "engine/render/Vertex.h"

#include <functional>
#include <span>

// How one set of triangles is drawn. Nothing in here breaks a batch.
struct DrawState {
    Mat4 matrix{1};
    Color tint;
    bool additive = false;
    bool fog = true;
};

enum class DepthMode { Off, Test, TestAndWrite };

// A vertex in clip space with a premultiplied colour. With no alpha it adds to what lies beneath. It holds plain
// numbers only, so that a run of them is copied as one block.
struct BatchVertex {
    BatchVertex() = default;
    BatchVertex(const Vec4& at, Vec2 atlasUv, Color32 premultiplied, bool fogged)
        : position{at.x, at.y, at.z, at.w},
          uv{atlasUv.x, atlasUv.y},
          color{premultiplied.r, premultiplied.g, premultiplied.b, premultiplied.a},
          fog(fogged ? 1 : 0) {}

    std::array<float, 4> position;
    std::array<float, 2> uv;
    std::array<std::uint8_t, 4> color;
    std::uint8_t fog;
};

// What kept triangles were drawn with: the view, the drawing's own matrix, the tint, and the place in the atlas.
struct KeptLook {
    bool operator==(const KeptLook&) const = default;

    // The batcher's number for the view, which is never 0.
    std::uint64_t view = 0;
    Mat4 matrix{0};
    Color tint;
    Rect uv;
    bool additive = false;
    bool fog = false;
};

// Where a sprite was last found in the atlas, so that it need not be looked up again until the atlas changes.
struct HeldRegion {
    const Sprite* sprite = nullptr;
    const AtlasRegion* region = nullptr;
    int generation = 0;
};

// Where the batcher last put what it made of something kept, so that it need not write it again in the same place.
struct Placement {
    const void* by = nullptr;
    std::uint64_t run = 0;
    std::size_t vertex = 0;
    std::size_t index = 0;
};

// Triangles as they were last given to the batcher, and what they were drawn with. While none of that changes, they
// need not be worked out again, and while only the place where they land changes, they are only shifted.
struct KeptTriangles {
    std::uint64_t version = 0;
    KeptLook look;
    HeldRegion held;
    // As they would be if the drawing's origin landed on the origin of clip space.
    std::vector<BatchVertex> vertices;
    // Where the drawing's origin lands in clip space, which the vertices are shifted by.
    Vec4 origin{0};
    Placement placed;
};

// A shape as DrawRect or DrawStrip last worked it out around the occluders, and what for. While none of that changes,
// the cut need not be made again.
struct KeptShape {
    KeptLook look;
    HeldRegion held;
    Rect rect;
    bool isStrip = false;
    std::vector<Vec2> points;
    std::vector<Rect> occluders;
    std::vector<Vertex> shape;
    std::vector<VertexIndex> indices;
    // As for KeptTriangles.
    std::vector<BatchVertex> vertices;
    Vec4 origin{0};
    Placement placed;
    // Whether the occluders left all of it, so that it keeps its shape as it moves while they still do.
    bool isWhole = false;
};

struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
    // The pictures that had to be painted here, for want of one made ready ahead.
    int paintedHere = 0;
    double driverSeconds = 0;
};

// Collects triangles and draws them, in order, in as few calls as it can. It needs the window's GL context.
class Batcher {
public:
    Batcher();
    ~Batcher();
    Batcher(const Batcher&) = delete;
    Batcher& operator=(const Batcher&) = delete;

    // A frame starts in screen space. What ends it may also show it, in the same account of the driver's time.
    void BeginFrame(Vec2 screenSize);
    void EndFrame(const std::function<void()>& present = {});

    void Clear(Color color);
    void SetView(const Mat4& viewProjection, const Fog& viewFog = {});
    // Positions are pixels from the bottom-left corner; z is ignored, and there is no depth test or fog.
    void SetScreenSpace();
    // Every view has a depth buffer of its own.
    void SetDepthMode(DepthMode mode);

    // A null sprite is solid white.
    void Draw(std::span<const Vertex> vertices, std::span<const VertexIndex> indices, const Sprite* sprite,
              const DrawState& state = {});
    void Draw(std::span<const Vertex> vertices, std::span<const VertexIndex> indices, const AtlasRegion& region,
              const DrawState& state);
    // The same for vertices that stay as they are while `version` does, which is never 0.
    void Draw(std::span<const Vertex> vertices, std::span<const VertexIndex> indices, const AtlasRegion& region,
              const DrawState& state, KeptTriangles& kept, std::uint64_t version);
    void Draw(std::span<const Vertex> vertices, std::span<const VertexIndex> indices, const Sprite* sprite,
              const DrawState& state, KeptTriangles& kept, std::uint64_t version);
    // Draws only what shows of the sprite, as its atlas region outlines it. A shape that is drawn again and again,
    // mostly alike, passes what it kept of the last time.
    void DrawRect(const Rect& rect, const Sprite* sprite, const DrawState& state = {}, KeptShape* kept = nullptr);
    // A strip of quads over part of a rect, in fractions of it: a point on the strip's bottom edge and one on its top,
    // in turn from left to right.
    void DrawStrip(const Rect& rect, std::span<const Vec2> strip, const Sprite* sprite, const DrawState& state,
                   KeptShape* kept = nullptr);

    // Until the next view, DrawRect and DrawStrip leave out what lies behind these rects of the screen: something
    // opaque that is drawn over everything later, such as an interface panel. In pixels from the bottom-left corner.
    void SetOccluders(std::span<const Rect> screenRects);

    // Until the matching pop, drawing shows only inside these triangles, where the sprite is at least half opaque.
    // Masks nest.
    void PushMask(std::span<const Vertex> vertices, std::span<const VertexIndex> indices, const Sprite* sprite,
                  const Mat4& matrix);
    void PopMask();

    // The place of a picture that is painted only when it is not in the atlas. It holds until the next call.
    template <class Paint>
    const AtlasRegion& Region(Atlas::Key key, const Paint& paint) {
        if (const AtlasRegion* region = atlas.Find(key)) {
            return *region;
        }
        if (const std::optional<AtlasPicture> ready = ahead.Take(key)) {
            return Upload(key, *ready);
        }
        ++statistics.paintedHere;
        return Upload(key, AtlasPicture(paint()));
    }

    // Whether a picture is in the atlas now.
    bool Holds(Atlas::Key key) const { return atlas.Contains(key); }

    // Makes pictures ready before they are first drawn.
    AtlasAhead& Ahead() { return ahead; }

    // Empties video memory, for when what is on screen changes wholesale.
    void ReleaseTextures();
    // Changes whenever video memory has been emptied, and every picture has to be found again.
    int AtlasClears() const { return atlas.Clears(); }
    // Counts the frames begun.
    std::uint64_t Frame() const { return frame; }
    std::size_t TextureBytes() const { return atlas.Bytes(); }

    // What has been drawn in this frame.
    Picture ReadPixels();

    // Counted from the last BeginFrame.
    const DrawStatistics& Statistics() const { return statistics; }

private:
    struct Command;
    struct Device;

    // A convex polygon, as the occluders cut it.
    struct Piece {
        // The part on the positive side of a plane in the drawing's own space.
        Piece Keep(const Vec4& plane) const;

        std::array<Vertex, 24> corners;
        std::size_t count = 0;
    };
    // One more occluder could give a piece more corners than it holds.
    static constexpr std::size_t MaxOccluders = 4;

    const AtlasRegion& Region(const Sprite* sprite);
    // The same, held from the last time while the atlas keeps it where it was.
    const AtlasRegion& Region(const Sprite* sprite, HeldRegion& held);
    // The same for a shape, if it is kept.
    const AtlasRegion& Region(const Sprite* sprite, KeptShape* kept);
    // The triangles of a strip as for DrawStrip, or else of a convex polygon, in shapeVertices and shapeIndices.
    void MakeShape(const Rect& rect, std::span<const Vec2> points, bool isStrip, const Mat4& whole);
    // A strip as for DrawStrip, or else a convex polygon.
    void DrawShape(const Rect& rect, std::span<const Vec2> points, bool isStrip, const AtlasRegion& region,
                   const DrawState& state);
    // DrawShape, or what it made the last time for the same shape, when it kept that.
    void DrawShape(const Rect& rect, std::span<const Vec2> points, bool isStrip, const AtlasRegion& region,
                   const DrawState& state, KeptShape* keptShape);
    KeptLook LookOf(const AtlasRegion& region, const DrawState& state) const;
    // Whether what was drawn with the kept look need only be shifted to be drawn with this one, under this whole way to
    // clip space: all that changed is where the drawing's origin lands.
    bool IsOnlyMoved(const KeptLook& kept, const KeptLook& look, const Mat4& whole) const;
    // The points of the outline that DrawRect follows for this region.
    static std::span<const Vec2> RectPoints(const AtlasRegion& region, bool& isStrip);
    // Adds what the occluders from this one on leave of the piece to the shape.
    void Cut(const Piece& piece, std::size_t occluder, const Mat4& matrix);
    // Whether every piece with these corners would pass the occluders whole.
    bool IsClear(std::span<const Vertex> corners, const Mat4& matrix) const;
    const AtlasRegion& Upload(Atlas::Key key, const AtlasPicture& picture);
    // Starts a new batch if these triangles need one, pads the streams up to a place if one is given, and adds the
    // indices, unless they are still in place.
    void AddIndices(std::span<const Vertex> vertices, std::span<const VertexIndex> indices, const AtlasRegion& region,
                    const DrawState& state, const Placement* padTo = nullptr, bool isInPlace = false);
    // Turns vertices into what the batch takes, under this whole way to clip space. The matrix is a copy of its own,
    // which the vertices written cannot overlap, so that it need not be read again after each of them.
    static void Make(std::span<const Vertex> vertices, const AtlasRegion& region, const DrawState& state, Mat4 whole,
                     BatchVertex* out);
    // Draws the triangles anew, and keeps what they make at the origin.
    void DrawKept(std::span<const Vertex> vertices, std::span<const VertexIndex> indices, const AtlasRegion& region,
                  const DrawState& state, const Mat4& whole, std::vector<BatchVertex>& made, Vec4& origin,
                  Placement& placed);
    // AddIndices, and the vertices made of these the last time, shifted to where the origin lands. Unless `isMoved`,
    // vertices that are still in place are not written again.
    void AddVertices(std::span<const Vertex> vertices, std::span<const VertexIndex> indices, const AtlasRegion& region,
                     const DrawState& state, std::span<const BatchVertex> made, Vec4 origin, Placement& placed,
                     bool isMoved = false);
    // Where the last so many vertices and indices are.
    Placement PlacementOf(std::size_t vertexCount, std::size_t indexCount) const;
    // Whether the vertices and indices placed there last time are still there, from where the batch has got to or a
    // little further on. When less has come before them than then, they stay where they are, and so may all that
    // follows them.
    bool IsInPlace(const Placement& placed) const;
    // Ends the batch being collected; it is drawn with those before it.
    void Flush();
    // Draws what waits to be drawn, without accounting for the driver's time.
    void Run();

    std::unique_ptr<Device> device;
    Atlas atlas;
    AtlasAhead ahead;
    DrawStatistics statistics;
    std::uint64_t frame = 0;
    Vec2 screenSize;
    Mat4 view{1};
    // The views set lately, each with its number, so that one that comes back in each frame keeps its number. The one
    // used least lately gives way to a new one, so that a view that changes every frame does not push out the others.
    struct KnownView {
        Mat4 matrix{0};
        std::uint64_t number = 0;
        std::uint64_t used = 0;
    };
    std::array<KnownView, 4> views{};
    std::uint64_t viewsSet = 0;
    std::uint64_t viewNumber = 0;
    Fog fog;
    DepthMode depthMode = DepthMode::Off;
    bool depthIsClear = false;
    bool viewUsesDepth = false;
    // The bounds of each open mask, in clip space.
    std::vector<Rect> masks;
    // In clip space.
    std::vector<Rect> occluders;
    std::vector<Vertex> shapeVertices;
    std::vector<VertexIndex> shapeIndices;
    // Whether an occluder took anything of the shape last made.
    bool isCut = false;
};
