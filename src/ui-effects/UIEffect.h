#pragma once

#include "engine/ui/Graphic.h"

// Vertices that face the viewer; whatever is not given is zero.
namespace UIVertexHelper {

inline UIVertex Create(Vec2 position, Vec2 uv0, Vec2 uv1, Color32 color) {
    return {.position = Vec3(position, 0), .normal = Math::Forward, .color = color, .uv0 = uv0, .uv1 = uv1};
}

inline UIVertex Create(Vec2 position, Vec2 uv0, Color32 color) {
    return Create(position, uv0, {}, color);
}

inline UIVertex Create(Vec2 position, Color32 color) {
    return Create(position, {}, color);
}

} // namespace UIVertexHelper

namespace UIEffects {

namespace Color32Extension {

inline bool Approximately(Color32 color, Color32 other) {
    return color == other;
}

// Channel by channel, truncated.
Color32 Multiply(Color32 color, Color32 other);
inline Color32 Multiply(Color32 color, Color other) {
    return Multiply(color, Color32::From(other));
}

} // namespace Color32Extension

namespace Vector2Extension {

inline bool Approximately(Vec2 vector2, Vec2 other) {
    return Math::Approximately(vector2.x, other.x) && Math::Approximately(vector2.y, other.y);
}

} // namespace Vector2Extension

namespace VertexHelperExtension {

inline UIVertex GetUIVertex(VertexBuffer& vh, std::size_t index) {
    return vh.Vertices()[index];
}

inline void AddUIVertexQuad(VertexBuffer& vh, const UIVertex& a, const UIVertex& b, const UIVertex& c,
                            const UIVertex& d) {
    static std::array<UIVertex, 4> cachedArray;
    cachedArray = {a, b, c, d};
    vh.AddQuad(cachedArray);
}

} // namespace VertexHelperExtension

using Color32Extension::Multiply;
using VertexHelperExtension::AddUIVertexQuad;
using VertexHelperExtension::GetUIVertex;

// Channel by channel, truncated.
Color32 Interpolate(Color32 from, Color32 to, float t);

inline Color32 WithAlphaScaled(Color32 color, float factor) {
    color.a = static_cast<std::uint8_t>(static_cast<float>(color.a) * factor);
    return color;
}

// Counter-clockwise, in degrees.
Vec2 Turned(Vec2 vector, float angle);

// Up at 0 degrees, left at 90.
inline Vec2 Direction(float angle) {
    return Turned({0, 1}, angle);
}

// The base of the effects. One that lacks what it needs (an image, a sprite, a rect with an area) leaves the mesh
// alone.
class UIEffect : public MeshModifier {
protected:
    const Rect& GetRect() const { return GetRectTransform().GetRect(); }
    bool HasArea() const { return GetRect().size.x > 0 && GetRect().size.y > 0; }
    Color32 HostColor() const { return Color32::From(Host()->GetColor()); }

    // Stores a property and asks for a rebuild.
    template <class T>
    void Store(T& field, const T& value) {
        field = value;
        SetVerticesDirty();
    }

    // The same, unless the property has that value already.
    template <class T>
    void Change(T& field, const T& value) {
        if (field != value) {
            Store(field, value);
        }
    }

    void Change(Color32& field, Color32 value) {
        if (!Color32Extension::Approximately(field, value)) {
            Store(field, value);
        }
    }

    void ChangeClamped(float& field, float value) {
        if (field != value) {
            Store(field, Math::Clamp01(value));
        }
    }

    static void OptionalClamped(Fields& fields, std::string_view name, float& field);
};

} // namespace UIEffects
