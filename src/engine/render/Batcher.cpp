#include "engine/render/Batcher.h"

#include "engine/core/Log.h"
#include "engine/render/BatchShader.h"
#include "engine/render/DriverTime.h"

#include <GLES3/gl3.h>
#include <malloc.h>

namespace {

constexpr Rect WholeClipSpace{{-1, -1}, {2, 2}};

// Blocks up to this size come from the heap and are used again, larger ones straight from the system.
constexpr int HeapReuseBytes = 1 << 20;
// How much free room the heap keeps at its top, and how much more it takes each time it grows.
constexpr int HeapKeptBytes = 8 << 20;
constexpr int HeapPadBytes = 256 << 10;

void DeclareAttribute(unsigned index, int count, GLenum type, bool normalized, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset as a pointer.
    glVertexAttribPointer(index, count, type, normalized, sizeof(BatchVertex), reinterpret_cast<void*>(offset));
}

static_assert(std::is_trivial_v<BatchVertex>);

void Switch(GLenum feature, bool on) {
    (on ? glEnable : glDisable)(feature);
}

template <class T>
void Fill(GLenum buffer, std::span<const T> items) {
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STREAM_DRAW);
}

// Items laid down one after another. What lies past the end stays as it was, so that items laid down again where they
// were last time need not be written again.
template <class T>
class Stream {
public:
    std::size_t Size() const { return end; }
    std::span<T> From(std::size_t first) { return std::span(items).subspan(first, end - first); }
    std::span<T> Last(std::size_t count) { return std::span(items).subspan(end - count, count); }
    // Room at the end, holding whatever it held before.
    std::span<T> Add(std::size_t count) {
        if (end + count > items.size()) {
            items.resize(end + count);
        }
        end += count;
        return Last(count);
    }
    // Takes the items from `first` to the end to the front.
    void DropBefore(std::size_t first) {
        // A copy onto itself is not allowed, and would change nothing.
        if (first == 0) {
            return;
        }
        std::copy(items.begin() + static_cast<std::ptrdiff_t>(first), items.begin() + static_cast<std::ptrdiff_t>(end),
                  items.begin());
        end -= first;
    }

private:
    std::vector<T> items;
    std::size_t end = 0;
};

// The planes of a screen rect's left, right, bottom and top edges in a drawing's own space, from the rows of the
// drawing's whole way to clip space; each is positive on the side of its edge away from the rect.
std::array<Vec4, 4> EdgePlanes(const Mat4& rows, const Rect& hidden) {
    return {hidden.min.x * rows[3] - rows[0], rows[0] - hidden.Max().x * rows[3], hidden.min.y * rows[3] - rows[1],
            rows[1] - hidden.Max().y * rows[3]};
}

template <class Test>
bool AllOn(std::span<const Vertex> corners, const Vec4& plane, const Test& test) {
    return std::ranges::all_of(corners,
                               [&](const Vertex& corner) { return test(glm::dot(plane, Vec4(corner.position, 1))); });
}

bool IsInFront(std::span<const Vertex> corners, const Mat4& rows) {
    return AllOn(corners, rows[3], [](float w) { return w > 0; });
}

bool KeepsToOneSide(std::span<const Vertex> corners, const Mat4& rows, const Rect& hidden) {
    return std::ranges::any_of(EdgePlanes(rows, hidden), [&corners](const Vec4& plane) {
        return AllOn(corners, plane, [](float at) { return at >= 0; });
    });
}

// How many of the last runs are remembered, to tell whether what one of them left is still in place.
constexpr std::uint64_t RunsRemembered = 4;
// How far the streams are padded at most to keep kept triangles in place when less comes before them than last time.
// The padding is sent to the driver with the rest, and its indices make triangles with no area.
constexpr std::size_t PaddedVertices = 256;
constexpr std::size_t PaddedIndices = 384;
// The room left before kept triangles that something drawn before them pushed on, so that it may go on growing a
// little, as a trail or a count does, without pushing them on again each time.
constexpr std::size_t RoomVertices = 64;
constexpr std::size_t RoomIndices = 96;

// Kept vertices, made at the origin, where the drawing's origin lands.
void Shift(std::span<const BatchVertex> made, Vec4 origin, std::span<BatchVertex> out) {
    std::ranges::transform(made, out.begin(), [origin](BatchVertex vertex) {
        for (int i = 0; i < 4; ++i) {
            vertex.position.at(i) += origin[i];
        }
        return vertex;
    });
}

// Whether two matrices turn, scale and shear alike, wherever they take the origin.
bool TurnsAlike(const Mat4& one, const Mat4& other) {
    return one[0] == other[0] && one[1] == other[1] && one[2] == other[2];
}
// Tells the runs of every batcher apart.
std::uint64_t lastRun = 0;
// Tells the views of every batcher apart, so that what was kept under one batcher's view is not taken for another's.
std::uint64_t lastView = 0;

} // namespace

// What the frame asks of GL, in order. It is done all at once, at the end of the frame or before the atlas lets go of
// what the asks need, so that the driver's time is taken once and the vertices go to it in one piece.
struct Batcher::Command {
    enum class Kind : std::uint8_t { Draw, Clear, ClearDepth };

    Kind kind = Kind::Draw;
    bool blend = true;
    DepthMode depthMode = DepthMode::Off;
    GLenum stencilChange = GL_KEEP;
    // How many masks are open.
    int stencilLevel = 0;
    unsigned ownTexture = 0;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
    Fog fog;
    Color clearColor;
};

// The batch being collected after those that wait to be drawn, and the GL objects that draw them.
struct Batcher::Device {
    BatchShader shader;
    std::array<unsigned, 2> buffers{};
    Stream<BatchVertex> vertices;
    Stream<VertexIndex> indices;
    std::vector<Command> commands;
    // The run being collected, and how far each of the last ones wrote.
    std::uint64_t firstRun = ++lastRun;
    std::uint64_t run = firstRun;
    std::array<std::pair<std::size_t, std::size_t>, RunsRemembered> written{};
    // Whether room has been left in the run being collected. It is left once a run, or it would add up.
    bool isRoomLeft = false;
    // Where the batch being collected starts.
    std::size_t batchVertex = 0;
    std::size_t batchIndex = 0;
    unsigned ownTexture = 0;
    bool blend = true;
    DepthMode depthMode = DepthMode::Off;
    GLenum stencilChange = GL_KEEP;
};

Batcher::Batcher() : device(std::make_unique<Device>()) {
    // The driver copies each frame's vertices into memory of its own and lets go of it again. Left to itself, the heap
    // would hand that back to the system every frame and fault it in anew on the next.
    // Pictures, far larger, still go back to the system as soon as they are let go of.
    mallopt(M_MMAP_THRESHOLD, HeapReuseBytes);
    mallopt(M_TRIM_THRESHOLD, HeapKeptBytes);
    mallopt(M_TOP_PAD, HeapPadBytes);
    atlas.CountDriverTimeIn(&statistics.driverSeconds);
    atlas.BeforeResizing([this] {
        const DriverTime time(&statistics.driverSeconds);
        Run();
    });
    glGenBuffers(2, device->buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, device->buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, device->buffers[1]);
    DeclareAttribute(0, 4, GL_FLOAT, false, offsetof(BatchVertex, position));
    DeclareAttribute(1, 2, GL_FLOAT, false, offsetof(BatchVertex, uv));
    DeclareAttribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(BatchVertex, color));
    DeclareAttribute(3, 1, GL_UNSIGNED_BYTE, false, offsetof(BatchVertex, fog));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

Batcher::~Batcher() {
    glDeleteBuffers(2, device->buffers.data());
}

void Batcher::BeginFrame(Vec2 size) {
    statistics = {};
    ++frame;
    screenSize = size;
    masks.clear();
    glViewport(0, 0, static_cast<int>(size.x), static_cast<int>(size.y));
    SetScreenSpace();
}

void Batcher::EndFrame(const std::function<void()>& present) {
    {
        // One account for the frame's batches, the flush and the picture shown: each reading of the clock is a call
        // into the kernel.
        Flush();
        const DriverTime time(&statistics.driverSeconds);
        Run();
        glFlush();
        if (present) {
            present();
        }
    }
    atlas.EndFrame();
}

void Batcher::Clear(Color color) {
    Flush();
    device->commands.push_back({.kind = Command::Kind::Clear, .clearColor = color});
    depthIsClear = true;
}

void Batcher::SetView(const Mat4& viewProjection, const Fog& viewFog) {
    if (fog.enabled || viewFog.enabled) {
        Flush();
    }
    SetDepthMode(DepthMode::Off);
    view = viewProjection;
    const auto known =
        std::ranges::find_if(views, [this](const KnownView& seen) { return seen.number != 0 && seen.matrix == view; });
    KnownView& slot = known != views.end() ? *known : *std::ranges::min_element(views, {}, &KnownView::used);
    if (known == views.end()) {
        slot = {.matrix = view, .number = ++lastView};
    }
    slot.used = ++viewsSet;
    viewNumber = slot.number;
    fog = viewFog;
    occluders.clear();
    viewUsesDepth = false;
}

void Batcher::SetScreenSpace() {
    SetView({{2 / screenSize.x, 0, 0, 0}, {0, 2 / screenSize.y, 0, 0}, {0, 0, 0, 0}, {-1, -1, 0, 1}});
}

void Batcher::SetDepthMode(DepthMode mode) {
    // There is nothing to test against until something has been written.
    if (mode == DepthMode::Test && !viewUsesDepth) {
        mode = DepthMode::Off;
    }
    depthMode = mode;
    if (mode == DepthMode::TestAndWrite && !std::exchange(viewUsesDepth, true) && !std::exchange(depthIsClear, false)) {
        Flush();
        device->commands.push_back({.kind = Command::Kind::ClearDepth});
    }
}

void Batcher::Draw(std::span<const Vertex> vertices, std::span<const VertexIndex> indices, const Sprite* sprite,
                   const DrawState& state) {
    if (!indices.empty() && state.tint.a > 0) {
        Draw(vertices, indices, Region(sprite), state);
    }
}

void Batcher::AddIndices(std::span<const Vertex> vertices, std::span<const VertexIndex> indices,
                         const AtlasRegion& region, const DrawState& state, const Placement* padTo, bool isInPlace) {
    const bool blend = !region.isBackdrop || state.additive || state.tint.a < 1 ||
                       std::ranges::any_of(vertices, [](const Vertex& vertex) { return vertex.color.a < 255; });
    if (blend != device->blend || region.ownTexture != device->ownTexture || depthMode != device->depthMode) {
        Flush();
        device->depthMode = depthMode;
        device->blend = blend;
        device->ownTexture = region.ownTexture;
    }

    if (padTo != nullptr) {
        // The padding's vertices are left as they are; its indices all name the first vertex of what follows, so that
        // it draws nothing.
        device->vertices.Add(padTo->vertex - device->vertices.Size());
        std::ranges::fill(device->indices.Add(padTo->index - device->indices.Size()),
                          static_cast<VertexIndex>(padTo->vertex));
    }
    if (isInPlace) {
        device->indices.Add(indices.size());
        return;
    }
    const auto first = static_cast<VertexIndex>(device->vertices.Size());
    const std::span<VertexIndex> added = device->indices.Add(indices.size());
    std::ranges::transform(indices, added.begin(), [first](VertexIndex index) { return first + index; });
}

Placement Batcher::PlacementOf(std::size_t vertexCount, std::size_t indexCount) const {
    return {device.get(), device->run, device->vertices.Size() - vertexCount, device->indices.Size() - indexCount};
}

bool Batcher::IsInPlace(const Placement& placed) const {
    const std::uint64_t run = device->run;
    const Stream<BatchVertex>& vertices = device->vertices;
    const Stream<VertexIndex>& indices = device->indices;
    if (placed.by != device.get() || placed.run < device->firstRun || placed.run >= run ||
        run - placed.run > RunsRemembered || placed.vertex < vertices.Size() || placed.index < indices.Size() ||
        placed.vertex - vertices.Size() > PaddedVertices || placed.index - indices.Size() > PaddedIndices) {
        return false;
    }
    // Each run writes from the start, so one that went as far as this is in the way.
    for (std::uint64_t between = placed.run + 1; between < run; ++between) {
        const auto [vertexEnd, indexEnd] = device->written.at(between % RunsRemembered);
        if (vertexEnd > placed.vertex || indexEnd > placed.index) {
            return false;
        }
    }
    return true;
}

void Batcher::Draw(std::span<const Vertex> vertices, std::span<const VertexIndex> indices, const AtlasRegion& region,
                   const DrawState& state) {
    AddIndices(vertices, indices, region, state);
    Make(vertices, region, state, view * state.matrix, device->vertices.Add(vertices.size()).data());
}

void Batcher::Make(std::span<const Vertex> vertices, const AtlasRegion& region, const DrawState& state, Mat4 whole,
                   BatchVertex* out) {
    // Neighbouring vertices nearly always share their colour.
    Color32 source = vertices.empty() ? Color32() : vertices.front().color;
    const auto premultiply = [&state](Color32 vertexColor) {
        const Color color = vertexColor.ToColor() * state.tint;
        return Color32::From((color * color.a).WithAlpha(state.additive ? 0 : color.a));
    };
    Color32 premultiplied = premultiply(source);
    for (const Vertex& vertex : vertices) {
        if (vertex.color != source) {
            source = vertex.color;
            premultiplied = premultiply(source);
        }
        *out++ = BatchVertex(whole * Vec4(vertex.position, 1), region.uv.At(vertex.uv), premultiplied, state.fog);
    }
}

void Batcher::Draw(std::span<const Vertex> vertices, std::span<const VertexIndex> indices, const AtlasRegion& region,
                   const DrawState& state, KeptTriangles& kept, std::uint64_t version) {
    const KeptLook look = LookOf(region, state);
    const bool isSame = kept.version == version && kept.vertices.size() == vertices.size();
    if (isSame && kept.look == look) {
        AddVertices(vertices, indices, region, state, kept.vertices, kept.origin, kept.placed);
        return;
    }
    const Mat4 whole = view * state.matrix;
    if (isSame && IsOnlyMoved(kept.look, look, whole)) {
        kept.origin = whole[3];
        AddVertices(vertices, indices, region, state, kept.vertices, kept.origin, kept.placed, true);
    } else {
        DrawKept(vertices, indices, region, state, whole, kept.vertices, kept.origin, kept.placed);
        kept.version = version;
    }
    kept.look = look;
}

void Batcher::DrawKept(std::span<const Vertex> vertices, std::span<const VertexIndex> indices,
                       const AtlasRegion& region, const DrawState& state, const Mat4& whole,
                       std::vector<BatchVertex>& made, Vec4& origin, Placement& placed) {
    // Made so, and shifted by where the origin lands, they come out just as they would straight from the whole
    // matrix: what the rest of the matrix makes of a point in the drawing's plane is the same both ways.
    Mat4 atOrigin = whole;
    atOrigin[3] = Vec4(0);
    made.resize(vertices.size());
    Make(vertices, region, state, atOrigin, made.data());
    origin = whole[3];
    AddIndices(vertices, indices, region, state);
    Shift(made, origin, device->vertices.Add(made.size()));
    placed = PlacementOf(made.size(), indices.size());
}

void Batcher::AddVertices(std::span<const Vertex> vertices, std::span<const VertexIndex> indices,
                          const AtlasRegion& region, const DrawState& state, std::span<const BatchVertex> made,
                          Vec4 origin, Placement& placed, bool isMoved) {
    const bool isInPlace = IsInPlace(placed);
    // Pushed on by something before that grew, they leave it room to grow further.
    const bool isPushedOn = !isInPlace && !device->isRoomLeft && placed.by == device.get() &&
                            placed.run + 1 == device->run &&
                            (placed.vertex < device->vertices.Size() || placed.index < device->indices.Size());
    const Placement room{.vertex = device->vertices.Size() + RoomVertices,
                         .index = device->indices.Size() + RoomIndices};
    device->isRoomLeft = device->isRoomLeft || isPushedOn;
    AddIndices(vertices, indices, region, state, isInPlace ? &placed : isPushedOn ? &room : nullptr, isInPlace);
    const std::span<BatchVertex> added = device->vertices.Add(made.size());
    placed = PlacementOf(made.size(), indices.size());
    if (!isInPlace || isMoved) {
        Shift(made, origin, added);
    }
}

bool Batcher::IsOnlyMoved(const KeptLook& kept, const KeptLook& look, const Mat4& whole) const {
    if (kept.view == 0 || kept.tint != look.tint || kept.uv != look.uv || kept.additive != look.additive ||
        kept.fog != look.fog) {
        return false;
    }
    if (kept.view == look.view) {
        return TurnsAlike(kept.matrix, look.matrix);
    }
    // Under another view, such as a camera that shakes, the whole way to clip space may still turn alike.
    const auto known = std::ranges::find(views, kept.view, &KnownView::number);
    return known != views.end() && TurnsAlike(known->matrix * kept.matrix, whole);
}

KeptLook Batcher::LookOf(const AtlasRegion& region, const DrawState& state) const {
    return {.view = viewNumber,
            .matrix = state.matrix,
            .tint = state.tint,
            .uv = region.uv,
            .additive = state.additive,
            .fog = state.fog};
}

std::span<const Vec2> Batcher::RectPoints(const AtlasRegion& region, bool& isStrip) {
    static constexpr std::array<Vec2, 4> Corners{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};
    isStrip = region.profile.has_value();
    if (region.profile) {
        return *region.profile;
    }
    if (region.outline) {
        return *region.outline;
    }
    return Corners;
}

void Batcher::Draw(std::span<const Vertex> vertices, std::span<const VertexIndex> indices, const Sprite* sprite,
                   const DrawState& state, KeptTriangles& kept, std::uint64_t version) {
    if (!indices.empty() && state.tint.a > 0) {
        Draw(vertices, indices, Region(sprite, kept.held), state, kept, version);
    }
}

void Batcher::DrawRect(const Rect& rect, const Sprite* sprite, const DrawState& state, KeptShape* kept) {
    if (state.tint.a <= 0) {
        return;
    }
    const AtlasRegion& region = Region(sprite, kept);
    bool isStrip = false;
    const std::span<const Vec2> points = RectPoints(region, isStrip);
    DrawShape(rect, points, isStrip, region, state, kept);
}

void Batcher::DrawStrip(const Rect& rect, std::span<const Vec2> strip, const Sprite* sprite, const DrawState& state,
                        KeptShape* kept) {
    if (state.tint.a > 0 && strip.size() >= 4) {
        DrawShape(rect, strip, true, Region(sprite, kept), state, kept);
    }
}

void Batcher::DrawShape(const Rect& rect, std::span<const Vec2> points, bool isStrip, const AtlasRegion& region,
                        const DrawState& state, KeptShape* keptShape) {
    if (keptShape == nullptr) {
        DrawShape(rect, points, isStrip, region, state);
        return;
    }
    KeptShape& kept = *keptShape;
    const KeptLook look = LookOf(region, state);
    const bool isSameShape = kept.rect == rect && kept.isStrip == isStrip && std::ranges::equal(kept.points, points) &&
                             std::ranges::equal(kept.occluders, occluders);
    if (isSameShape && kept.look == look) {
        if (!kept.indices.empty()) {
            AddVertices(kept.shape, kept.indices, region, state, kept.vertices, kept.origin, kept.placed);
        }
        return;
    }
    const Mat4 whole = view * state.matrix;
    // Moved or tinted: while no occluder cuts it, the shape stays as it was. What only moved is shifted; otherwise its
    // vertices are made anew.
    if (isSameShape && kept.isWhole && !kept.indices.empty() && IsClear(kept.shape, whole)) {
        if (IsOnlyMoved(kept.look, look, whole)) {
            kept.origin = whole[3];
            AddVertices(kept.shape, kept.indices, region, state, kept.vertices, kept.origin, kept.placed, true);
        } else {
            DrawKept(kept.shape, kept.indices, region, state, whole, kept.vertices, kept.origin, kept.placed);
        }
        kept.look = look;
        return;
    }
    isCut = false;
    MakeShape(rect, points, isStrip, whole);
    // Room is made when the shape is first drawn, and a cut that needs more is not kept, so that no later frame
    // allocates for it.
    if (kept.vertices.capacity() == 0) {
        kept.points.reserve(2 * points.size());
        kept.occluders.reserve(MaxOccluders);
        kept.shape.reserve(2 * shapeVertices.size() + 8);
        kept.indices.reserve(2 * shapeIndices.size() + 24);
        kept.vertices.reserve(2 * shapeVertices.size() + 8);
    }
    const auto fits = [](const auto& into, std::size_t size) { return size <= into.capacity(); };
    if (!fits(kept.points, points.size()) || !fits(kept.shape, shapeVertices.size()) ||
        !fits(kept.indices, shapeIndices.size()) || !fits(kept.vertices, shapeVertices.size())) {
        if (!shapeIndices.empty()) {
            Draw(shapeVertices, shapeIndices, region, state);
        }
        kept.look = {};
        kept.isWhole = false;
        return;
    }
    kept.look = look;
    kept.isWhole = !isCut;
    kept.rect = rect;
    kept.isStrip = isStrip;
    kept.points.assign(points.begin(), points.end());
    kept.occluders.assign(occluders.begin(), occluders.end());
    kept.shape.assign(shapeVertices.begin(), shapeVertices.end());
    kept.indices.assign(shapeIndices.begin(), shapeIndices.end());
    kept.vertices.clear();
    if (!shapeIndices.empty()) {
        DrawKept(shapeVertices, shapeIndices, region, state, whole, kept.vertices, kept.origin, kept.placed);
    }
}

void Batcher::SetOccluders(std::span<const Rect> screenRects) {
    occluders.clear();
    for (const Rect& rect : screenRects.first(std::min(screenRects.size(), MaxOccluders))) {
        occluders.push_back({rect.min / screenSize * 2.0F - 1.0F, rect.size / screenSize * 2.0F});
    }
}

void Batcher::DrawShape(const Rect& rect, std::span<const Vec2> points, bool isStrip, const AtlasRegion& region,
                        const DrawState& state) {
    MakeShape(rect, points, isStrip, view * state.matrix);
    if (!shapeIndices.empty()) {
        Draw(shapeVertices, shapeIndices, region, state);
    }
}

void Batcher::MakeShape(const Rect& rect, std::span<const Vec2> points, bool isStrip, const Mat4& whole) {
    shapeVertices.clear();
    shapeIndices.clear();
    const auto corner = [&rect](Vec2 at) { return Vertex{Vec3(rect.At(at), 0), {}, at}; };
    if (occluders.empty()) {
        std::ranges::transform(points, std::back_inserter(shapeVertices), corner);
        const auto count = static_cast<VertexIndex>(points.size());
        for (VertexIndex i = 0; isStrip && i + 3 < count; i += 2) {
            shapeIndices.insert(shapeIndices.end(), {i, i + 2, i + 3, i + 3, i + 1, i});
        }
        for (VertexIndex i = 1; !isStrip && i + 1 < count; ++i) {
            shapeIndices.insert(shapeIndices.end(), {0, i, i + 1});
        }
    } else if (isStrip) {
        // Each stretch of a strip is a convex quad of its own.
        for (std::size_t i = 0; i + 3 < points.size(); i += 2) {
            Cut(Piece{{corner(points[i]), corner(points[i + 2]), corner(points[i + 3]), corner(points[i + 1])}, 4}, 0,
                whole);
        }
    } else {
        Piece piece;
        std::ranges::transform(points, piece.corners.begin(), corner);
        piece.count = points.size();
        Cut(piece, 0, whole);
    }
}

void Batcher::Cut(const Piece& piece, std::size_t occluder, const Mat4& matrix) {
    if (piece.count < 3) {
        return;
    }
    if (occluder == occluders.size()) {
        const auto first = static_cast<VertexIndex>(shapeVertices.size());
        shapeVertices.insert(shapeVertices.end(), piece.corners.begin(), piece.corners.begin() + piece.count);
        for (VertexIndex i = 1; i + 1 < piece.count; ++i) {
            shapeIndices.insert(shapeIndices.end(), {first, first + i, first + i + 1});
        }
        return;
    }
    const Mat4 rows = glm::transpose(matrix);
    const std::span<const Vertex> corners = std::span(piece.corners).first(piece.count);
    const auto [left, right, below, above] = EdgePlanes(rows, occluders[occluder]);
    // Nothing is cut where the piece reaches behind the camera, or keeps to one side of the rect.
    if (!IsInFront(corners, rows) || KeepsToOneSide(corners, rows, occluders[occluder])) {
        Cut(piece, occluder + 1, matrix);
        return;
    }
    isCut = true;
    const auto behind = [&corners](const Vec4& plane) {
        return AllOn(corners, plane, [](float at) { return at <= 0; });
    };
    if (behind(left) && behind(right) && behind(below) && behind(above)) {
        return;
    }
    Cut(piece.Keep(left), occluder + 1, matrix);
    Cut(piece.Keep(right), occluder + 1, matrix);
    const Piece across = piece.Keep(-left).Keep(-right);
    Cut(across.Keep(below), occluder + 1, matrix);
    Cut(across.Keep(above), occluder + 1, matrix);
}

bool Batcher::IsClear(std::span<const Vertex> corners, const Mat4& matrix) const {
    if (occluders.empty()) {
        return true;
    }
    const Mat4 rows = glm::transpose(matrix);
    return IsInFront(corners, rows) &&
           std::ranges::all_of(occluders, [&](const Rect& hidden) { return KeepsToOneSide(corners, rows, hidden); });
}

Batcher::Piece Batcher::Piece::Keep(const Vec4& plane) const {
    Piece kept;
    for (std::size_t i = 0; i < count; ++i) {
        const Vertex& from = corners[i];
        const Vertex& to = corners[(i + 1) % count];
        const float start = glm::dot(plane, Vec4(from.position, 1));
        const float end = glm::dot(plane, Vec4(to.position, 1));
        if (start >= 0) {
            kept.corners.at(kept.count++) = from;
        }
        if ((start >= 0) != (end >= 0)) {
            const float t = start / (start - end);
            kept.corners.at(kept.count++) = {glm::mix(from.position, to.position, t), from.color,
                                             glm::mix(from.uv, to.uv, t)};
        }
    }
    return kept;
}

void Batcher::PushMask(std::span<const Vertex> vertices, std::span<const VertexIndex> indices, const Sprite* sprite,
                       const Mat4& matrix) {
    const AtlasRegion& region = Region(sprite);
    Flush();
    Draw(vertices, indices, region, {.matrix = matrix});
    Vec2 low(1);
    Vec2 high(-1);
    const std::span<const BatchVertex> drawn = device->vertices.From(device->batchVertex);
    for (const BatchVertex& vertex : drawn) {
        const Vec2 at(vertex.position[0], vertex.position[1]);
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    const bool isFlat = std::ranges::all_of(drawn, [](const auto& vertex) { return vertex.position[3] == 1; });
    device->stencilChange = GL_INCR;
    Flush();
    const Vec2 pixel = 2.0F / screenSize;
    masks.push_back(isFlat ? Rect{low - pixel, high - low + 2.0F * pixel} : WholeClipSpace);
}

void Batcher::PopMask() {
    if (masks.empty()) {
        throw std::logic_error("There is no mask to pop");
    }
    const AtlasRegion& white = Region(nullptr);
    Flush();
    const Mat4 kept = std::exchange(view, Mat4(1));
    Draw(MakeQuad(masks.back()), QuadIndices, white, {});
    view = kept;
    device->stencilChange = GL_DECR;
    Flush();
    masks.pop_back();
}

void Batcher::ReleaseTextures() {
    Flush();
    const DriverTime time(&statistics.driverSeconds);
    Run();
    atlas.Clear();
}

Picture Batcher::ReadPixels() {
    Flush();
    {
        const DriverTime time(&statistics.driverSeconds);
        Run();
    }
    Picture picture = Picture::Blank(screenSize);
    const Vec2Int size = picture.size;
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    const auto row = [&](std::ptrdiff_t y) { return picture.pixels.begin() + y * size.x; };
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    }
    return picture;
}

const AtlasRegion& Batcher::Region(const Sprite* sprite) {
    sprite = sprite != nullptr ? sprite : &Sprite::White();
    return Region(reinterpret_cast<std::uintptr_t>(sprite), [sprite] {
        Picture picture = Picture::Blank({2, 2}, Color32{});
        if (!sprite->bakedFile.empty()) {
            Log::Guard([&] { picture = Picture::LoadQoi(sprite->bakedFile); });
        }
        return picture;
    });
}

const AtlasRegion& Batcher::Region(const Sprite* sprite, KeptShape* kept) {
    return kept != nullptr ? Region(sprite, kept->held) : Region(sprite);
}

const AtlasRegion& Batcher::Region(const Sprite* sprite, HeldRegion& held) {
    if (held.region == nullptr || held.sprite != sprite || held.generation != atlas.Generation()) {
        // Finding it may clear the atlas to make room, so the generation is taken after.
        const AtlasRegion& found = Region(sprite);
        held = {sprite, &found, atlas.Generation()};
    }
    return *held.region;
}

const AtlasRegion& Batcher::Upload(Atlas::Key key, const AtlasPicture& picture) {
    if (atlas.IsFull()) {
        ReleaseTextures();
    }
    return atlas.Add(key, picture);
}

void Batcher::Flush() {
    const GLenum stencilChange = std::exchange(device->stencilChange, GL_KEEP);
    const std::size_t count = device->indices.Size() - device->batchIndex;
    if (count > 0) {
        device->commands.push_back({.blend = device->blend,
                                    .depthMode = device->depthMode,
                                    .stencilChange = stencilChange,
                                    .stencilLevel = static_cast<int>(masks.size()),
                                    .ownTexture = device->ownTexture,
                                    .firstIndex = device->batchIndex,
                                    .indexCount = count,
                                    .fog = fog});
        ++statistics.drawCalls;
        statistics.triangles += static_cast<int>(count / 3);
    }
    device->batchVertex = device->vertices.Size();
    device->batchIndex = device->indices.Size();
}

void Batcher::Run() {
    std::vector<Command>& commands = device->commands;
    if (commands.empty()) {
        return;
    }
    if (device->indices.Size() > 0) {
        Fill<BatchVertex>(GL_ARRAY_BUFFER, device->vertices.From(0));
        Fill<VertexIndex>(GL_ELEMENT_ARRAY_BUFFER, device->indices.From(0));
    }
    for (const Command& command : commands) {
        if (command.kind != Command::Kind::Draw) {
            const bool all = command.kind == Command::Kind::Clear;
            glClearColor(command.clearColor.r, command.clearColor.g, command.clearColor.b, 1);
            glDepthMask(GL_TRUE);
            glClear(all ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
            continue;
        }
        const bool isMask = command.stencilChange != GL_KEEP;
        device->shader.Use(command.fog, isMask);
        glBindTexture(GL_TEXTURE_2D, atlas.TextureOf(command.ownTexture));
        Switch(GL_BLEND, command.blend);
        Switch(GL_DEPTH_TEST, command.depthMode != DepthMode::Off && !isMask);
        glDepthMask(command.depthMode == DepthMode::TestAndWrite);
        Switch(GL_STENCIL_TEST, isMask || command.stencilLevel > 0);
        glStencilFunc(GL_EQUAL, command.stencilLevel, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, command.stencilChange);
        glColorMask(!isMask, !isMask, !isMask, !isMask);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset as a pointer.
        const auto* first = reinterpret_cast<const void*>(command.firstIndex * sizeof(VertexIndex));
        glDrawElements(GL_TRIANGLES, static_cast<int>(command.indexCount), GL_UNSIGNED_INT, first);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    commands.clear();
    device->written.at(device->run % RunsRemembered) = {device->vertices.Size(), device->indices.Size()};
    device->run = ++lastRun;
    device->isRoomLeft = false;
    // The batch being collected is kept, and moves to the front.
    const std::size_t drawnVertices = std::exchange(device->batchVertex, 0);
    device->vertices.DropBefore(drawnVertices);
    device->indices.DropBefore(std::exchange(device->batchIndex, 0));
    for (VertexIndex& index : device->indices.From(0)) {
        index -= static_cast<VertexIndex>(drawnVertices);
    }
}
