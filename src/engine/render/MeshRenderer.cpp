/*
 * Draws the faces of a mesh that look towards the camera, each as one lit quad with its decal on
 * top. Facing and light are worked out in the camera's space, while the batcher receives the
 * corners with the world matrix. Depth is written only while the faces are drawn.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/content/Fields.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"

namespace {

// In the camera's space. It is longer than a unit, so that a face need not look straight at it to be fully lit.
constexpr Vec3 TowardsLight{-0.4F, 0.7F, -1};

} // namespace

void MeshRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Required("mesh", mesh);
    fields.Optional("material", material);
    fields.Optional("color", color);
}

void MeshRenderer::Draw(const DrawContext& context) {
    if (mesh == nullptr || material == nullptr) {
        return;
    }
    const Mat4& toWorld = GetTransform().LocalToWorld();
    const Mat4 toView = context.camera.View() * toWorld;
    const Color tint = material->color * color * context.tint;
    const auto faces = mesh->Faces();

    context.batcher.SetDepthMode(DepthMode::TestAndWrite);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const auto corner = [&](int index) { return Vec3(toView * Vec4(faces[i][index].position, 1)); };
        const Vec3 origin = corner(0);
        // Corners 1 and 3 are the neighbours of corner 0, so these are two edges of the face.
        const Vec3 normal = Math::Normalized(glm::cross(corner(1) - origin, corner(3) - origin));
        // The camera sits at zero in this space, so `origin` is also the line of sight to the
        // face. A negative product means that the face looks back at the camera; an edge-on face
        // is skipped.
        if (glm::dot(normal, origin) < 0) {
            // With a shading of 0.35, a dot product of 0.5 gives 0.825, and a face turned from the
            // light 0.65.
            const float light = 1 - material->shading * (1 - Math::Clamp01(glm::dot(normal, TowardsLight)));
            const DrawState state{.matrix = toWorld, .tint = (tint * light).WithAlpha(tint.a), .fog = fog};
            context.batcher.Draw(faces[i], QuadIndices, material->sprite, state);
            if (i < material->decals.size() && material->decals[i] != nullptr) {
                context.batcher.Draw(faces[i], QuadIndices, material->decals[i], state);
            }
        }
    }
    context.batcher.SetDepthMode(DepthMode::Test);
}
