#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"

// One shape that a VolumeVisualizer outlines around its object.
struct VolumeData {
    // Only lines are drawn, so a solid shape is told from a wire one by the diagonals of its faces.
    enum class EType { Cube, WireCube, Circle, Mesh, WireMesh, SceneTexture };
    enum class ESnapBounds { Off, CenterAndExtent, CenterOnly, ExtentOnly };

    struct Box {
        void Describe(Fields& fields);

        Vec3 center;
        Vec3 extents{0.5F, 0, 0.5F};
    };

    void Describe(Fields& fields);

    // Rounds the bounds as `snapBounds` asks.
    void OnValidate();
    void DrawVolume(const Transform& root, float scaleModifier) const;
    void DrawOnSelected(const Transform& root) const;
    void DrawBoundsText(const Transform& root) const;

    const std::string& Name() const { return name; }
    bool Draw() const { return draw; }
    EType Type() const { return type; }
    ::Color Color() const { return color; }
    const Box& Bounds() const { return bounds; }

    std::string name = "_UNDEFINED";
    bool draw = true;
    EType type = EType::WireCube;
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    ::Color color{1, 0, 1};
    bool drawSize = false;
    ESnapBounds snapBounds = ESnapBounds::Off;
    Box bounds;

private:
    void DrawType(const Transform& root, float scaleModifier) const;
};
