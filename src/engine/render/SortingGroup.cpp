#include "engine/render/SortingGroup.h"

#include "engine/content/Fields.h"
#include "engine/render/ActiveList.h"

void SortingGroup::Describe(Fields& fields) {
    fields.Optional("order", order);
    fields.Optional("tint", tint);
}

void SortingGroup::OnEnable() {
    Drawable::OnEnable();
    ActiveList<SortingGroup>::Add(this);
}

void SortingGroup::OnDisable() {
    ActiveList<SortingGroup>::Remove(this);
    Drawable::OnDisable();
}

void SortingGroup::Gather() {
    pieces.clear();
    GatherFrom(GetTransform());
}

void SortingGroup::GatherFrom(const Transform& transform) {
    for (const auto& component : transform.Object().Components()) {
        auto* piece = dynamic_cast<Drawable*>(component.get());
        if (piece != nullptr && piece->IsActiveAndEnabled() && dynamic_cast<SortingGroup*>(piece) == nullptr) {
            Claim(*piece);
        }
    }
    for (const Transform* child : transform.Children()) {
        if (!child->Object().ActiveSelf()) {
            continue;
        }
        if (auto* inner = child->GetComponent<SortingGroup>(); inner != nullptr && inner->IsActiveAndEnabled()) {
            Claim(*inner);
        } else {
            GatherFrom(*child);
        }
    }
}

void SortingGroup::Claim(Drawable& piece) {
    piece.isGrouped = true;
    pieces.insert(std::ranges::upper_bound(pieces, piece.order, {}, &Drawable::order), &piece);
}

void SortingGroup::Draw(const DrawContext& context) {
    for (Drawable* piece : pieces) {
        piece->Draw({context.batcher, context.camera, context.tint * tint});
    }
}
