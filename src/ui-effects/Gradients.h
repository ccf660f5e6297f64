#pragma once

#include "ui-effects/UIEffect.h"

namespace UIEffects {

// Recolours each vertex with its graphic's colour times a colour that depends on its place. This one is `from` all
// over.
class UIGradient : public UIEffect {
public:
    void Describe(Fields& fields) override;
    void ModifyMesh(VertexBuffer& vh) override;

    Color32 From() const { return _from; }
    void SetFrom(Color32 value) { Store(_from, value); }
    Color32 To() const { return _to; }
    void SetTo(Color32 value) { Store(_to, value); }

protected:
    virtual Color32 CalculateColor(const Rect& /*rect*/, Vec2 /*position*/) const { return _from; }

private:
    Color32 _from;
    Color32 _to;
};

// From left to right.
class UIHorizontalGradient : public UIGradient {
protected:
    Color32 CalculateColor(const Rect& rect, Vec2 position) const override {
        return Interpolate(From(), To(), (position.x - rect.min.x) / rect.size.x);
    }
};

// From bottom to top.
class UIVerticalGradient : public UIGradient {
protected:
    Color32 CalculateColor(const Rect& rect, Vec2 position) const override {
        return Interpolate(From(), To(), (position.y - rect.min.y) / rect.size.y);
    }
};

} // namespace UIEffects
