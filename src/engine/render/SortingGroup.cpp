/*
 * Gathers the drawables on and below a group's object into one list sorted by order, and draws
 * them in a row. Renderer::Draw asks AnyChanged first; on a yes it clears isGrouped on the active
 * drawables and has each active group gather anew. Claiming sets that flag again, which keeps a
 * piece out of the cameras' own queue.
 */
#include "engine/render/SortingGroup.h"

#include "engine/content/Fields.h"
#include "engine/render/ActiveList.h"

#include <utility>

void SortingGroup::Describe(Fields& fields) {
    fields.Optional("order", order);
    fields.Optional("tint", tint);
}

void SortingGroup::OnEnable() {
    Drawable::OnEnable();
    ActiveList<SortingGroup>::Add(this);
    groupsChanged = true;
}

void SortingGroup::OnDisable() {
    ActiveList<SortingGroup>::Remove(this);
    Drawable::OnDisable();
    groupsChanged = true;
}

bool SortingGroup::AnyChanged() {
    // Reading the flag clears it, so a group's coming or going is reported once, and the caller
    // must gather then.
    bool changed = std::exchange(groupsChanged, false);
    for (const SortingGroup* group : ActiveList<SortingGroup>::All()) {
        changed = changed || group->gatheredVersion != group->GetTransform().HierarchyVersion();
    }
    return changed;
}

void SortingGroup::Gather() {
    pieces.clear();
    GatherFrom(GetTransform());
    gatheredVersion = GetTransform().HierarchyVersion();
}

void SortingGroup::GatherFrom(const Transform& transform) {
    for (const auto& component : transform.Object().Components()) {
        Drawable* piece = component->AsDrawable();
        if (piece != nullptr && piece->IsActiveAndEnabled() && !piece->isSortingGroup) {
            Claim(*piece);
        }
    }
    for (const Transform* child : transform.Children()) {
        if (!child->Object().ActiveSelf()) {
            continue;
        }
        // An active inner group is claimed whole, and its own Gather claims what lies below it. A
        // disabled one is passed through, so its pieces join this group.
        if (SortingGroup* inner = On(child->Object()); inner != nullptr && inner->IsActiveAndEnabled()) {
            Claim(*inner);
        } else {
            GatherFrom(*child);
        }
    }
}

SortingGroup* SortingGroup::On(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (Drawable* piece = component->AsDrawable(); piece != nullptr && piece->isSortingGroup) {
            return static_cast<SortingGroup*>(piece);
        }
    }
    return nullptr;
}

void SortingGroup::Claim(Drawable& piece) {
    piece.isGrouped = true;
    // Equal orders keep the order of claiming: a second 0 added to 0, 1 lands between them.
    pieces.insert(std::ranges::upper_bound(pieces, piece.order, {}, &Drawable::order), &piece);
}

void SortingGroup::Draw(const DrawContext& context) {
    for (Drawable* piece : pieces) {
        piece->Draw({context.batcher, context.camera, context.tint * tint});
    }
}
