/*
 * Declares a label effect that keeps one animation record for each character of the parsed text.
 * The settings are shared by the whole label, while each record holds its own progress and the
 * rotation and offset it was given on creation. A setter asks for a rebuild only when its value
 * differs, and that rebuild uses the new scale and colours at once, even for characters already
 * under way.
 */
#pragma once

#include "engine/render/Markup.h"
#include "ui-effects/UIEffect.h"

namespace UIEffects {

// Makes each new or changed character of a label pop in over 1 / `speed` seconds: from `scale` units larger at every
// corner, turned, moved and recoloured. The text that it starts with stays put.
class UIAnimationTextType : public UIEffect {
public:
    void Describe(Fields& fields) override;
    void ModifyMesh(VertexBuffer& vh) override;

    float Speed() const { return _speed; }
    void SetSpeed(float value) { Change(_speed, value); }
    bool UseScaling() const { return _useScaling; }
    void SetUseScaling(bool value) { Change(_useScaling, value); }
    float Scale() const { return _scale; }
    void SetScale(float value) { Change(_scale, value); }
    bool UseRotation() const { return _useRotation; }
    void SetUseRotation(bool value) { Change(_useRotation, value); }
    bool RandomRotation() const { return _randomRotation; }
    void SetRandomRotation(bool value) { Change(_randomRotation, value); }
    float Rotation() const { return _rotation; }
    void SetRotation(float value) { Change(_rotation, value); }
    bool UseOffset() const { return _useOffset; }
    void SetUseOffset(bool value) { Change(_useOffset, value); }
    bool RandomOffset() const { return _randomOffset; }
    void SetRandomOffset(bool value) { Change(_randomOffset, value); }
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 value) { Change(_offset, value); }
    bool UseColor() const { return _useColor; }
    void SetUseColor(bool value) { Change(_useColor, value); }
    Color32 ColorFrom() const { return _colorFrom; }
    void SetColorFrom(Color32 value) { Change(_colorFrom, value); }
    Color32 ColorTo() const { return _colorTo; }
    void SetColorTo(Color32 value) { Change(_colorTo, value); }

protected:
    // One character: how far along it is, from 0 to 1, and how it started out.
    struct AChar {
        // A finished character is skipped entirely, so its quad keeps the position and colours
        // that the label gave it.
        bool IsDone() const { return time >= 1; }

        float time = 0;
        char32_t character = 0;
        // In degrees, counter-clockwise when positive.
        float rotation = 0;
        Vec2 offset;
    };

    // `index` is the quad's place in the mesh, which can differ from the character's place in the
    // text. Called only for characters that are not done.
    virtual void DoCharacterAnimation(VertexBuffer& vh, std::size_t index, const AChar& ac) const;

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void ReadLabel();
    void RefreshCharacterList(std::span<const MarkedCharacter> text, float dt, float initialTime);
    AChar CreateAnimationCharacter(float time, char32_t character) const;

    // Progress per second. At 0 new characters stay in their starting pose and the mesh is rebuilt
    // again and again.
    float _speed = 1;
    bool _useScaling = false;
    float _scale = 1;
    bool _useRotation = false;
    bool _randomRotation = false;
    // Also the half-angle of the cone for random offsets.
    float _rotation = 30;
    bool _useOffset = false;
    bool _randomOffset = false;
    Vec2 _offset;
    bool _useColor = false;
    Color32 _colorFrom;
    Color32 _colorTo;
    // Runs parallel to `parsed`: the same index means the same character.
    std::vector<AChar> characters;
    std::vector<MarkedCharacter> parsed;
    // The last frame in which time was added, so that a second rebuild in that frame adds none.
    std::uint64_t refreshedFrame = 0;
    bool started = false;
    // Whether the last rebuild met an unfinished character and another one is needed.
    bool modified = false;
};

} // namespace UIEffects
