/*
 * Animates the characters of a label by rebuilding its mesh until they have all arrived.
 * ModifyMesh first brings the character list up to date with the text, then distorts the quads of
 * unfinished characters and notes in `modified` whether there were any. OnUpdate reads that flag
 * and asks for the next rebuild, which advances the time again. Once nothing is unfinished, the
 * loop stops by itself until something else rebuilds the mesh.
 */
#include "ui-effects/UIAnimationTextType.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/ui/Label.h"

namespace UIEffects {

void UIAnimationTextType::Describe(Fields& fields) {
    fields.Optional("_speed", _speed);
    fields.Optional("_useScaling", _useScaling);
    fields.Optional("_scale", _scale);
    fields.Optional("_useRotation", _useRotation);
    fields.Optional("_randomRotation", _randomRotation);
    fields.Optional("_rotation", _rotation);
    fields.Optional("_useOffset", _useOffset);
    fields.Optional("_randomOffset", _randomOffset);
    fields.Optional("_offset", _offset);
    fields.Optional("_useColor", _useColor);
    fields.Optional("_colorFrom", _colorFrom);
    fields.Optional("_colorTo", _colorTo);
}

void UIAnimationTextType::ModifyMesh(VertexBuffer& vh) {
    ReadLabel();
    modified = false;
    for (std::size_t quad = 0; quad < vh.Vertices().size() / 4; ++quad) {
        // Spaces have no quad, so a quad's place in the mesh does not tell its character.
        const std::size_t index = TextLayout::CharacterAt(GetUIVertex(vh, 4 * quad).uv0);
        if (index < characters.size() && !characters[index].IsDone()) {
            DoCharacterAnimation(vh, quad, characters[index]);
            modified = true;
        }
    }
}

void UIAnimationTextType::DoCharacterAnimation(VertexBuffer& vh, std::size_t index, const AChar& ac) const {
    const std::span<UIVertex> quad = vh.Vertices().subspan(4 * index, 4);
    // The share of the starting pose that remains, which falls from 1 to 0. With a scale of 4 and
    // a time of 0.25, each corner sits 3 units further out.
    const float left = 1 - ac.time;
    const Vec2 center = (quad[0].position + quad[1].position + quad[2].position + quad[3].position) / 4.0F;
    for (UIVertex& vertex : quad) {
        Vec2 arm = Vec2(vertex.position) - center;
        if (_useScaling) {
            arm += Math::Normalized(arm) * _scale * left;
        }
        if (_useRotation) {
            arm = Turned(arm, ac.rotation * left);
        }
        // Comes after the turn, so the offset is not rotated with the character.
        if (_useOffset) {
            arm += ac.offset * left;
        }
        if (_useColor) {
            vertex.color = Multiply(Interpolate(_colorFrom, _colorTo, ac.time), HostColor());
        }
        vertex.position = Vec3(center + arm, vertex.position.z);
    }
}

// The text must be read while `started` is still false: its characters then begin at time 1 and
// count as done.
void UIAnimationTextType::OnFirstFrame() {
    ReadLabel();
    started = true;
}

void UIAnimationTextType::OnUpdate() {
    if (modified) {
        SetVerticesDirty();
    }
}

void UIAnimationTextType::ReadLabel() {
    const auto* label = GetComponent<Label>();
    if (label == nullptr) {
        return;
    }
    // Time passes once a frame, however often the mesh is rebuilt.
    const float dt = std::exchange(refreshedFrame, Time::Frame()) != Time::Frame() ? Time::Delta() : 0;
    Markup::Parse(label->Text(), label->Sheet(), parsed);
    RefreshCharacterList(parsed, dt, started ? 0 : 1);
}

// Characters are matched by position, not by edit: changing "ab" to "xab" restarts all three, as
// each place then holds another character. A new entry stays at its initial time until a later
// call.
void UIAnimationTextType::RefreshCharacterList(std::span<const MarkedCharacter> text, float dt, float initialTime) {
    const std::size_t known = characters.size();
    characters.resize(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i < known && characters[i].character == text[i].code) {
            characters[i].time = Math::Clamp01(characters[i].time + _speed * dt);
        } else {
            characters[i] = CreateAnimationCharacter(initialTime, text[i].code);
        }
    }
}

// The pose is rolled once here and kept, so later changes to the rotation or offset settings reach
// only characters created afterwards.
UIAnimationTextType::AChar UIAnimationTextType::CreateAnimationCharacter(float time, char32_t character) const {
    Random& random = Random::Cosmetic();
    AChar ac{.time = time, .character = character};
    if (_useRotation) {
        ac.rotation = _randomRotation ? random.Range(-_rotation, 0.0F) : _rotation;
    }
    if (_useOffset) {
        // The random offset keeps only the length of _offset. Its direction lies within _rotation
        // degrees either side of up, even when _useRotation is off.
        ac.offset = _randomOffset ? Direction(random.Range(-_rotation, _rotation)) * glm::length(_offset) : _offset;
    }
    return ac;
}

} // namespace UIEffects
