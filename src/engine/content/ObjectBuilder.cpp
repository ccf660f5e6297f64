/*
 * Builds live scene objects from blueprint nodes in separate passes. Create makes an object with
 * its components and children and notes each component beside its node, ReadFields fills the
 * components in, and Inject hands them the scene's container. References are resolved while fields
 * are read, so the objects have to exist before that pass. The nodes are kept by pointer between
 * passes and have to outlive them.
 */
#include "engine/content/ObjectBuilder.h"

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/content/RectField.h"
#include "engine/scene/SceneManager.h"

#include <bit>
#include <cctype>

namespace {

// Components are told from an object's own fields by their capital letter.
bool IsComponent(const ContentNode& entry) {
    // The cast is needed because isupper is undefined for negative char values, which bytes of
    // UTF-8 text can be.
    return !entry.key.empty() && std::isupper(static_cast<unsigned char>(entry.key.front())) != 0;
}

void ReadPlacement(Fields& fields, Transform& transform) {
    if (RectTransform* rect = transform.AsRect()) {
        // This default applies only if "rect" is absent or empty; an authored one overwrites it.
        RectTransform::Placement placement = RectTransform::Placement::Stretched();
        fields.Optional("rect", placement);
        rect->SetPlacement(placement);
    }
    if (Vec3 position; fields.Optional("position", position)) {
        transform.SetLocalPosition(position);
    }
    if (Vec3 angles; fields.Optional("rotation", angles)) {
        transform.SetLocalRotation(Math::Euler(angles));
    }
    // A single number scales all three axes, as ReadParts gives it to each part: 2 becomes (2, 2,
    // 2).
    if (Vec3 scale; fields.Optional("scale", scale)) {
        transform.SetLocalScale(scale);
    }
}

} // namespace

SceneObject& ObjectBuilder::Instantiate(const ContentNode& blueprint, Transform& parent, Options options) {
    ObjectBuilder builder(parent, options);
    builder.Build({&blueprint, 1});
    SceneObject& object = *builder.tops.front();
    // Has to be settled before RefreshActive. The option can only switch an object off; one
    // authored as inactive stays so without it.
    object.activeSelf = object.activeSelf && !options.inactive;
    try {
        builder.Inject();
    } catch (const std::exception&) {
        // Left in place, it would wake with its parent and use services that it never got.
        SceneManager::Get().DestroyNow(object);
        throw;
    }
    object.RefreshActive();
    return object;
}

void ObjectBuilder::Build(std::span<const ContentNode> blueprints) {
    Content& content = Content::Get();
    // Faults reported before this build must not make it fail, so only the increase counts.
    const int earlierFaults = content.FaultCount();
    for (const ContentNode& blueprint : blueprints) {
        tops.push_back(&Create(blueprint, parent));
    }
    for (const Pending& pending : components) {
        ReadFields(pending, options.seesWholeScene ? parent.Object().GetScene().Root() : tops.front()->GetTransform());
    }
    // Checked after all objects and components have been read, so that the faults of one build are
    // gathered before it throws.
    if (content.FaultCount() > earlierFaults) {
        for (SceneObject* top : tops) {
            SceneManager::Get().DestroyNow(*top);
        }
        content.ThrowIfFaultsSince(earlierFaults, blueprints.front().Place());
    }
}

void ObjectBuilder::Inject() const {
    Container& container = parent.Object().GetScene().GetContainer();
    // Runs in order of creation: an object's components as authored, then those of its children.
    for (const Pending& pending : components) {
        pending.component->Construct(container);
    }
}

void ObjectBuilder::Validate() const {
    for (const Pending& pending : components) {
        Validation validation(*pending.fields, pending.component->Object().Path());
        pending.component->OnValidate(validation);
    }
}

SceneObject& ObjectBuilder::Create(const ContentNode& blueprint, Transform& under) {
    // Children of an interface object become interface objects too, even with no rect of their
    // own.
    const bool isInterface = blueprint.Find("rect") != nullptr || under.AsRect() != nullptr;
    SceneObject& object = SceneManager::Get().NewObject(
        "Object", isInterface ? SceneObject::Kind::Interface : SceneObject::Kind::Spatial, &under);
    object.blueprint = &blueprint;
    // Set before the fields are read, so an object has its parent's layer unless it names one.
    object.layer = under.Object().layer;

    const FieldContext context{.object = &object};
    const FieldSource source{blueprint, context};
    Fields fields(source);
    fields.Optional("name", object.name);
    fields.Optional("active", object.activeSelf);
    fields.Optional("tag", object.tag);
    if (LayerMask layer; fields.Optional("layer", layer) && layer.bits != 0) {
        // An object has a single layer index, so of several named layers the lowest wins: bits
        // 0b0110 give 1. Zero is excluded above because countr_zero would return the bit width,
        // which is no layer.
        object.layer = std::countr_zero(layer.bits);
    }
    ReadPlacement(fields, object.GetTransform());

    for (const ContentNode& entry : blueprint.items) {
        if (!IsComponent(entry)) {
            continue;
        }
        // Only marks the key as known; the component's node is read later, by ReadFields.
        fields.Take(entry.key, false);
        if (std::unique_ptr<Component> component = Content::Get().Types().MakeComponent(entry.key)) {
            components.push_back({&object.Attach(std::move(component)), &entry});
        } else {
            source.At(entry).Fail("there is no such component type");
        }
    }
    // Taken before ReportUnknown, which would otherwise fault "children" as an unknown field.
    const ContentNode* children = fields.Take("children", false);
    fields.ReportUnknown();
    for (const ContentNode& child : children != nullptr ? children->items : std::span<const ContentNode>()) {
        Create(child, object.GetTransform());
    }
    return object;
}

void ObjectBuilder::ReadFields(const Pending& pending, Transform& scope) const {
    const FieldContext context{.object = &pending.component->Object(), .scope = &scope};
    const FieldSource source{*pending.fields, context};
    if (!source.Expect(source.node.IsMap(), "a map of fields")) {
        return;
    }
    Fields fields(source);
    // Handled here for every component, so a Describe need not list "enabled".
    if (bool enabled = true; fields.Optional("enabled", enabled)) {
        pending.component->SetEnabled(enabled);
    }
    pending.component->Describe(fields);
    fields.ReportUnknown();
}
