#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

// A sprite in a rect. Without a sprite it is a plain rectangle.
class Image : public Graphic {
public:
    enum class Type {
        Automatic, // Sliced if the sprite has a border, else simple.
        Simple,
        Sliced,
        Filled,
        Cover, // Fills the rect without distortion, cropping what does not fit.
    };
    enum class FillOrigin { Left, Right, Bottom, Top };

    void Describe(Fields& fields) override;

    const Sprite* GetSprite() const { return sprite; }
    void SetSprite(const Sprite* value);

    // Shown instead of the sprite while it is set; controls show their state with this.
    void SetOverrideSprite(const Sprite* value);
    const Sprite* ShownSprite() const { return overrideSprite != nullptr ? overrideSprite : sprite; }

    // Never Automatic.
    Type GetType() const;
    bool PreserveAspect() const { return preserveAspect; }

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);

    // Gives the rect the sprite's own size.
    void SetNativeSize();

    float PreferredSize(int axis) override { return sprite != nullptr ? sprite->size[axis] : 0; }

protected:
    void PopulateMesh(VertexBuffer& mesh) override;
    void Submit(Batcher& batcher, std::span<const Vertex> vertices, std::span<const VertexIndex> indices,
                const DrawState& state) override;

private:
    void AddSlices(VertexBuffer& mesh, const Rect& rect) const;
    Rect FilledPart() const;

    const Sprite* sprite = nullptr;
    const Sprite* overrideSprite = nullptr;
    Type type = Type::Automatic;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1;
    float borderScale = 1;
    bool preserveAspect = false;
};
