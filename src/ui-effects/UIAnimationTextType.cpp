#include "ui-effects/UIAnimationTextType.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/ui/Label.h"

namespace UIEffects {

void UIAnimationTextType::Describe(Fields& fields) {
    fields.Optional("speed", _speed);
    fields.Optional("useScaling", _useScaling);
    fields.Optional("scale", _scale);
    fields.Optional("useRotation", _useRotation);
    fields.Optional("randomRotation", _randomRotation);
    fields.Optional("rotation", _rotation);
    fields.Optional("useOffset", _useOffset);
    fields.Optional("randomOffset", _randomOffset);
    fields.Optional("offset", _offset);
    fields.Optional("useColor", _useColor);
    fields.Optional("colorFrom", _colorFrom);
    fields.Optional("colorTo", _colorTo);
}

void UIAnimationTextType::ModifyMesh(VertexBuffer& vh) {
    RefreshCharacterList();
    modified = false;
    for (std::span<UIVertex> rest = vh.Vertices(); rest.size() >= 4; rest = rest.subspan(4)) {
        // Spaces have no quad, so a quad's place in the mesh does not tell its character.
        const std::size_t index = TextLayout::CharacterAt(rest.front().uv0);
        if (index < characters.size() && !characters[index].IsDone()) {
            DoCharacterAnimation(rest.first(4), characters[index]);
            modified = true;
        }
    }
}

void UIAnimationTextType::DoCharacterAnimation(std::span<UIVertex> quad, const AChar& ac) const {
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
        if (_useOffset) {
            arm += ac.offset * left;
        }
        if (_useColor) {
            vertex.color = Multiply(Interpolate(_colorFrom, _colorTo, ac.time), HostColor());
        }
        vertex.position = Vec3(center + arm, vertex.position.z);
    }
}

void UIAnimationTextType::OnFirstFrame() {
    RefreshCharacterList();
    started = true;
}

void UIAnimationTextType::OnUpdate() {
    if (modified) {
        SetVerticesDirty();
    }
}

void UIAnimationTextType::RefreshCharacterList() {
    const auto* label = GetComponent<Label>();
    if (label == nullptr) {
        return;
    }
    // Time passes once a frame, however often the mesh is rebuilt.
    const float step = std::exchange(refreshedFrame, Time::Frame()) != Time::Frame() ? _speed * Time::Delta() : 0;
    Markup::Parse(label->Text(), label->Sheet(), text);
    const std::size_t known = characters.size();
    characters.resize(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i < known && characters[i].character == text[i].code) {
            characters[i].time = Math::Clamp01(characters[i].time + step);
        } else {
            characters[i] = CreateAnimationCharacter(started ? 0 : 1, text[i].code);
        }
    }
}

UIAnimationTextType::AChar UIAnimationTextType::CreateAnimationCharacter(float time, char32_t character) const {
    Random& random = Random::Cosmetic();
    AChar ac{.time = time, .character = character};
    if (_useRotation) {
        ac.rotation = _randomRotation ? random.Range(-_rotation, 0.0F) : _rotation;
    }
    if (_useOffset) {
        ac.offset = _randomOffset ? Direction(random.Range(-_rotation, _rotation)) * glm::length(_offset) : _offset;
    }
    return ac;
}

} // namespace UIEffects
