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

void Batcher::EndFrame() {
    {
        // One account for the frame's batches and the flush: each reading of the clock is a call into the kernel.
        Flush();
        const DriverTime time(&statistics.driverSeconds);
        Run();
        glFlush();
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
    auto seen =
        std::ranges::find_if(views, [this](const SeenView& known) { return known.number != 0 && known.view == view; });
    if (seen == views.end()) {
        seen = std::ranges::min_element(views, {}, &SeenView::lastSet);
        *seen = {.view = view, .number = ++lastView};
    }
    seen->lastSet = ++viewsSet;
    viewNumber = seen->number;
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
                         const AtlasRegion& region, const DrawState& state, bool isInPlace) {
    const bool blend = !region.isBackdrop || state.additive || state.tint.a < 1 ||
                       std::ranges::any_of(vertices, [](const Vertex& vertex) { return vertex.color.a < 255; });
    if (blend != device->blend || region.ownTexture != device->ownTexture || depthMode != device->depthMode) {
        Flush();
        device->depthMode = depthMode;
        device->blend = blend;
        device->ownTexture = region.ownTexture;
    }

    const auto first = static_cast<VertexIndex>(device->vertices.Size());
    const std::span<VertexIndex> added = device->indices.Add(indices.size());
    if (!isInPlace) {
        std::ranges::transform(indices, added.begin(), [first](VertexIndex index) { return first + index; });
    }
}

Placement Batcher::PlacementOf(std::size_t vertexCount, std::size_t indexCount) const {
    return {device.get(), device->run, device->vertices.Size() - vertexCount, device->indices.Size() - indexCount};
}

bool Batcher::IsInPlace(const Placement& placed) const {
    const std::uint64_t run = device->run;
    if (placed.by != device.get() || placed.run < device->firstRun || placed.run >= run ||
        run - placed.run > RunsRemembered || placed.vertex != device->vertices.Size() ||
        placed.index != device->indices.Size()) {
        return false;
    }
    // Each run writes from the start, so one that went as far as this is in the way.
    for (std::uint64_t between = placed.run + 1; between < run; ++between) {
        const auto [vertices, indices] = device->written.at(between % RunsRemembered);
        if (vertices > placed.vertex || indices > placed.index) {
            return false;
        }
    }
    return true;
}

void Batcher::Draw(std::span<const Vertex> vertices, std::span<const VertexIndex> indices, const AtlasRegion& region,
                   const DrawState& state) {
    AddIndices(vertices, indices, region, state);
    BatchVertex* out = device->vertices.Add(vertices.size()).data();
    const Mat4 matrix = view * state.matrix;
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
        *out++ = BatchVertex(matrix * Vec4(vertex.position, 1), region.uv.At(vertex.uv), premultiplied, state.fog);
    }
}

void Batcher::Draw(std::span<const Vertex> vertices, std::span<const VertexIndex> indices, const AtlasRegion& region,
                   const DrawState& state, KeptTriangles& kept, std::uint64_t version) {
    const KeptLook look = LookOf(region, state);
    if (kept.version != version || kept.look != look || kept.vertices.size() != vertices.size()) {
        Draw(vertices, indices, region, state);
        const std::span<const BatchVertex> drawn = device->vertices.Last(vertices.size());
        kept.vertices.assign(drawn.begin(), drawn.end());
        kept.version = version;
        kept.look = look;
        kept.placed = PlacementOf(vertices.size(), indices.size());
        return;
    }
    AddVertices(vertices, indices, region, state, kept.vertices, kept.placed);
}

void Batcher::AddVertices(std::span<const Vertex> vertices, std::span<const VertexIndex> indices,
                          const AtlasRegion& region, const DrawState& state, std::span<const BatchVertex> made,
                          Placement& placed) {
    const bool isInPlace = IsInPlace(placed);
    AddIndices(vertices, indices, region, state, isInPlace);
    const std::span<BatchVertex> added = device->vertices.Add(made.size());
    if (!isInPlace) {
        std::ranges::copy(made, added.begin());
    }
    placed = PlacementOf(made.size(), indices.size());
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
    const AtlasRegion& region = kept != nullptr ? Region(sprite, kept->held) : Region(sprite);
    bool isStrip = false;
    const std::span<const Vec2> points = RectPoints(region, isStrip);
    DrawShape(rect, points, isStrip, region, state, kept);
}

void Batcher::DrawStrip(const Rect& rect, std::span<const Vec2> strip, const Sprite* sprite, const DrawState& state,
                        KeptShape* kept) {
    if (state.tint.a > 0 && strip.size() >= 4) {
        DrawShape(rect, strip, true, kept != nullptr ? Region(sprite, kept->held) : Region(sprite), state, kept);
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
            AddVertices(kept.shape, kept.indices, region, state, kept.vertices, kept.placed);
        }
        return;
    }
    // Moved or tinted: while no occluder cuts it, the shape stays as it was, and only its vertices are made anew.
    if (isSameShape && kept.isWhole && !kept.indices.empty() && IsClear(kept.shape, view * state.matrix)) {
        Draw(kept.shape, kept.indices, region, state);
        std::ranges::copy(device->vertices.Last(kept.shape.size()), kept.vertices.begin());
        kept.look = look;
        kept.placed = PlacementOf(kept.shape.size(), kept.indices.size());
        return;
    }
    isCut = false;
    DrawShape(rect, points, isStrip, region, state);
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
        const std::span<const BatchVertex> drawn = device->vertices.Last(shapeVertices.size());
        kept.vertices.assign(drawn.begin(), drawn.end());
        kept.placed = PlacementOf(shapeVertices.size(), shapeIndices.size());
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
                view * state.matrix);
        }
    } else {
        Piece piece;
        std::ranges::transform(points, piece.corners.begin(), corner);
        piece.count = points.size();
        Cut(piece, 0, view * state.matrix);
    }
    if (!shapeIndices.empty()) {
        Draw(shapeVertices, shapeIndices, region, state);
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
    // The batch being collected is kept, and moves to the front.
    const std::size_t drawnVertices = std::exchange(device->batchVertex, 0);
    device->vertices.DropBefore(drawnVertices);
    device->indices.DropBefore(std::exchange(device->batchIndex, 0));
    for (VertexIndex& index : device->indices.From(0)) {
        index -= static_cast<VertexIndex>(drawnVertices);
    }
}
