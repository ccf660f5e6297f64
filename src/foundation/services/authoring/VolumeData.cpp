/*
 * Draws one configured volume as debug lines, after rounding its bounds if asked. DrawVolume picks
 * the outline by type and adds three axis arrows, while the size label has its own switch. Most
 * shapes go through a pen that carries the root's matrix, but the label and the scene texture work
 * out world positions themselves.
 */
#include "foundation/services/authoring/VolumeData.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "foundation/services/authoring/GizmosUtilities.h"

using Utility::GizmosUtilities;

namespace {

void DrawMesh(const GizmosUtilities& pen, const Mesh* mesh, Vec3 center, Vec3 scale, Quat rotation = Math::NoRotation) {
    if (mesh == nullptr || !mesh->GetGeometry().IsComplete()) {
        return;
    }
    const Mesh::Geometry& geometry = mesh->GetGeometry();
    const auto point = [&](std::size_t i) {
        return center + rotation * (geometry.vertices[static_cast<std::size_t>(geometry.triangles[i])] * scale);
    };
    // Each index starts one edge, and the third of a triangle leads back to the first: indices 3,
    // 4 and 5 give 3-4, 4-5 and 5-3. An edge shared by two triangles is drawn twice.
    for (std::size_t i = 0; i < geometry.triangles.size(); ++i) {
        pen.DrawLine(point(i), point(i % 3 == 2 ? i - 2 : i + 1));
    }
}

void DrawFaceDiagonals(const GizmosUtilities& pen, Vec3 center, Vec3 size) {
    // These are alternate corners of a cube. Any two agree in exactly one coordinate, so the six
    // pairs are one diagonal for each of the six faces.
    constexpr std::array<Vec3, 4> Corners{{{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}}};
    for (std::size_t to = 1; to < Corners.size(); ++to) {
        for (std::size_t from = 0; from < to; ++from) {
            pen.DrawLine(center + Corners[from] * size / 2.0F, center + Corners[to] * size / 2.0F);
        }
    }
}

} // namespace

void VolumeData::Box::Describe(Fields& fields) {
    fields.Optional("center", center);
    fields.Optional("extents", extents);
}

// OnValidate has to come last, because it needs both `snapBounds` and `bounds` to have been read.
void VolumeData::Describe(Fields& fields) {
    fields.Optional("name", name);
    fields.Optional("draw", draw);
    fields.Optional("type", type);
    fields.Optional("mesh", mesh);
    fields.Optional("material", material);
    fields.Optional("color", color);
    fields.Optional("drawSize", drawSize);
    fields.Optional("snapBounds", snapBounds);
    fields.Optional("bounds", bounds);
    // Nothing writes the rounded values back to the file.
    OnValidate();
}

void VolumeData::OnValidate() {
    if (snapBounds == ESnapBounds::CenterAndExtent || snapBounds == ESnapBounds::CenterOnly) {
        bounds.center = glm::roundEven(bounds.center);
    }
    if (snapBounds == ESnapBounds::CenterAndExtent || snapBounds == ESnapBounds::ExtentOnly) {
        // Halves go to the even neighbour: 0.5 becomes 0, while 1.5 and 2.5 both become 2.
        bounds.extents = glm::roundEven(bounds.extents);
    }
}

void VolumeData::DrawVolume(const Transform& root, float scaleModifier) const {
    if (!draw) {
        return;
    }
    DrawType(root, scaleModifier);
    for (const Vec3& axis : {Math::Forward, Math::Up, Math::Right}) {
        // The axis also serves as the colour, so each arrow has its own. The arrows start at the
        // root's origin and ignore the bounds and the scale modifier.
        GizmosUtilities{{axis.x, axis.y, axis.z}, root.LocalToWorld()}.DrawArrow({}, axis * 0.5F, 0.15F, 45);
    }
}

void VolumeData::DrawOnSelected(const Transform& root) const {
    if (drawSize) {
        DrawBoundsText(root);
    }
}

void VolumeData::DrawBoundsText(const Transform& root) const {
    // The extents are full sizes, not halves: an extent of 2 is drawn from -1 to 1 around the
    // centre. The label shows them without the scale modifier.
    const Vec3 size = bounds.extents;
    // This pen has no matrix, so the centre is scaled, rotated and moved into the world by hand.
    GizmosUtilities{color * 2}.DrawString(fmt::format("Size: ({:.1f}, {:.1f}, {:.1f})", size.x, size.y, size.z),
                                          root.Position() + root.Rotation() * (bounds.center * root.LocalScale()), {},
                                          10);
}

void VolumeData::DrawType(const Transform& root, float scaleModifier) const {
    const GizmosUtilities pen{color, root.LocalToWorld()};
    const Vec3 center = bounds.center * scaleModifier;
    const Vec3 extents = bounds.extents * scaleModifier;
    switch (type) {
    case EType::Cube:
        DrawFaceDiagonals(pen, center, extents);
        [[fallthrough]];
    case EType::WireCube:
        return pen.DrawWireCube(center, extents);
    case EType::Circle:
        // The larger horizontal extent is the diameter: extents of (4, 0, 2) give a radius of 2.
        // The height plays no part.
        return pen.DrawCircleXZ(center, std::max(extents.x, extents.z) * 0.5F);
    case EType::Mesh:
    case EType::WireMesh:
        return DrawMesh(pen, mesh, center, extents);
    case EType::SceneTexture:
        if (const Camera* camera = Camera::Main(); camera != nullptr && material != nullptr) {
            // The root's rotation and scale and the modifier are left out here; only its position
            // counts.
            const Vec3 position = root.Position() + bounds.center;
            const Vec3 away = position - camera->GetTransform().Position();
            // Turning about the vertical axis alone keeps the mesh upright while its z axis points
            // away from the camera. For an `away` of (1, 0, 1) the turn is 45 degrees.
            DrawMesh({color}, mesh, position, bounds.extents,
                     Math::Euler({0, glm::degrees(std::atan2(away.x, away.z)), 0}));
        }
    }
}
