#include "engine/render/Batcher.h"

#include "engine/core/Log.h"
#include "engine/platform/ThreadClock.h"
#include "engine/render/BatchShader.h"

#include <GLES3/gl3.h>

namespace {

constexpr Rect WholeClipSpace{{-1, -1}, {2, 2}};

// A vertex in clip space with a premultiplied colour. With no alpha it adds to what lies beneath.
struct BatchVertex {
    Vec4 position;
    Vec2 uv;
    Color32 color;
    std::uint8_t fog = 0;
};

// Adds the time until it ends to the driver's account.
class DriverTime {
public:
    explicit DriverTime(DrawStatistics& statistics) : statistics(statistics) {}
    ~DriverTime() { statistics.driverSeconds += ThreadSeconds() - start; }

private:
    DrawStatistics& statistics;
    double start = ThreadSeconds();
};

void DeclareAttribute(unsigned index, int count, GLenum type, bool normalized, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset as a pointer.
    glVertexAttribPointer(index, count, type, normalized, sizeof(BatchVertex), reinterpret_cast<void*>(offset));
}

void Switch(GLenum feature, bool on) {
    (on ? glEnable : glDisable)(feature);
}

template <class T>
void Fill(GLenum buffer, const std::vector<T>& items) {
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

} // namespace

// The batch being collected, and the GL objects that draw it.
struct Batcher::Device {
    BatchShader shader;
    std::array<unsigned, 2> buffers{};
    std::vector<BatchVertex> vertices;
    std::vector<VertexIndex> indices;
    unsigned ownTexture = 0;
    bool blend = true;
    DepthMode depthMode = DepthMode::Off;
    GLenum stencilChange = GL_KEEP;
};

Batcher::Batcher() : device(std::make_unique<Device>()) {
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
    screenSize = size;
    masks.clear();
    glViewport(0, 0, static_cast<int>(size.x), static_cast<int>(size.y));
    SetScreenSpace();
}

void Batcher::EndFrame() {
    Flush();
    const DriverTime time(statistics);
    glFlush();
    atlas.EndFrame();
}

void Batcher::Clear(Color color) {
    Flush();
    const DriverTime time(statistics);
    glClearColor(color.r, color.g, color.b, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    depthIsClear = true;
}

void Batcher::SetView(const Mat4& viewProjection, const Fog& viewFog) {
    if (fog.enabled || viewFog.enabled) {
        Flush();
    }
    SetDepthMode(DepthMode::Off);
    view = viewProjection;
    fog = viewFog;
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
        const DriverTime time(statistics);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
}

void Batcher::Draw(std::span<const Vertex> vertices, std::span<const VertexIndex> indices, const Sprite* sprite,
                   const DrawState& state) {
    if (!indices.empty() && state.tint.a > 0) {
        Draw(vertices, indices, Region(sprite), state);
    }
}

void Batcher::Draw(std::span<const Vertex> vertices, std::span<const VertexIndex> indices, const AtlasRegion& region,
                   const DrawState& state) {
    const bool blend = !region.isBackdrop || state.additive || state.tint.a < 1 ||
                       std::ranges::any_of(vertices, [](const Vertex& vertex) { return vertex.color.a < 255; });
    if (blend != device->blend || region.ownTexture != device->ownTexture || depthMode != device->depthMode) {
        Flush();
        device->depthMode = depthMode;
        device->blend = blend;
        device->ownTexture = region.ownTexture;
    }

    const auto first = static_cast<VertexIndex>(device->vertices.size());
    for (const VertexIndex index : indices) {
        device->indices.push_back(first + index);
    }
    const Mat4 matrix = view * state.matrix;
    // Neighbouring vertices nearly always share their colour.
    std::optional<Color32> source;
    Color32 premultiplied;
    for (const Vertex& vertex : vertices) {
        if (std::exchange(source, vertex.color) != vertex.color) {
            const Color color = vertex.color.ToColor() * state.tint;
            premultiplied = Color32::From((color * color.a).WithAlpha(state.additive ? 0 : color.a));
        }
        device->vertices.push_back(
            {matrix * Vec4(vertex.position, 1), region.uv.At(vertex.uv), premultiplied, state.fog});
    }
}

void Batcher::DrawRect(const Rect& rect, const Sprite* sprite, const DrawState& state) {
    static constexpr std::array<VertexIndex, 18> OutlineIndices{0, 1, 2, 2, 3, 4, 4, 5, 6, 6, 7, 0, 0, 2, 4, 4, 6, 0};
    if (state.tint.a <= 0) {
        return;
    }
    const AtlasRegion& region = Region(sprite);
    if (region.profile) {
        DrawProfile(rect, region, state);
        return;
    }
    if (!region.outline) {
        Draw(MakeQuad(rect), QuadIndices, region, state);
        return;
    }
    std::array<Vertex, std::tuple_size_v<Outline>> corners;
    std::ranges::transform(*region.outline, corners.begin(),
                           [&rect](Vec2 at) { return Vertex{Vec3(rect.At(at), 0), {}, at}; });
    Draw(corners, OutlineIndices, region, state);
}

void Batcher::DrawProfile(const Rect& rect, const AtlasRegion& region, const DrawState& state) {
    // A quad for each stretch, between the pairs of points at its ends.
    static constexpr auto Strip = [] {
        std::array<VertexIndex, 6 * ProfileStretches> indices{};
        for (VertexIndex stretch = 0; stretch < ProfileStretches; ++stretch) {
            const VertexIndex low = 2 * stretch;
            const std::array<VertexIndex, 6> quad{low, low + 2, low + 3, low + 3, low + 1, low};
            std::ranges::copy(quad, indices.begin() + 6 * stretch);
        }
        return indices;
    }();
    std::array<Vertex, std::tuple_size_v<Profile>> points;
    std::ranges::transform(*region.profile, points.begin(),
                           [&rect](Vec2 at) { return Vertex{Vec3(rect.At(at), 0), {}, at}; });
    Draw(points, Strip, region, state);
}

void Batcher::PushMask(std::span<const Vertex> vertices, std::span<const VertexIndex> indices, const Sprite* sprite,
                       const Mat4& matrix) {
    const AtlasRegion& region = Region(sprite);
    Flush();
    Draw(vertices, indices, region, {.matrix = matrix});
    Vec2 low(1);
    Vec2 high(-1);
    for (const BatchVertex& vertex : device->vertices) {
        low = glm::min(low, Vec2(vertex.position));
        high = glm::max(high, Vec2(vertex.position));
    }
    const bool isFlat =
        std::ranges::all_of(device->vertices, [](const auto& vertex) { return vertex.position.w == 1; });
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
    const DriverTime time(statistics);
    atlas.Clear();
}

Picture Batcher::ReadPixels() {
    Flush();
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

const AtlasRegion& Batcher::Upload(Atlas::Key key, const Picture& picture) {
    if (atlas.IsFull()) {
        ReleaseTextures();
    }
    return atlas.Add(key, picture);
}

void Batcher::Flush() {
    const GLenum stencilChange = std::exchange(device->stencilChange, GL_KEEP);
    if (!device->indices.empty()) {
        const DriverTime time(statistics);
        const bool isMask = stencilChange != GL_KEEP;
        device->shader.Use(fog, isMask);
        glBindTexture(GL_TEXTURE_2D, atlas.TextureOf(device->ownTexture));
        Switch(GL_BLEND, device->blend);
        Switch(GL_DEPTH_TEST, device->depthMode != DepthMode::Off && !isMask);
        glDepthMask(device->depthMode == DepthMode::TestAndWrite);
        Switch(GL_STENCIL_TEST, isMask || !masks.empty());
        glStencilFunc(GL_EQUAL, static_cast<int>(masks.size()), 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, stencilChange);
        glColorMask(!isMask, !isMask, !isMask, !isMask);

        Fill(GL_ARRAY_BUFFER, device->vertices);
        Fill(GL_ELEMENT_ARRAY_BUFFER, device->indices);
        const int count = static_cast<int>(device->indices.size());
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        ++statistics.drawCalls;
        statistics.triangles += count / 3;
    }
    device->vertices.clear();
    device->indices.clear();
}
