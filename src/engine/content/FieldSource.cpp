/*
 * Resolves authored values into the objects, assets and templates they refer to, and reports those
 * that lead nowhere. Object paths are followed through the transforms around the object being
 * read, while assets and templates are obtained from Content. Faults found here go through Fail,
 * which reports them to Content instead of throwing, so a lookup returns null and its caller can
 * carry on with the next field.
 */
#include "engine/content/FieldSource.h"

#include "engine/content/Content.h"

#include <algorithm>

namespace {

// The objects of this name that lie least deep below `top`, itself included.
std::vector<Transform*> Shallowest(Transform& top, std::string_view name) {
    std::vector<Transform*> matches;
    // Goes down level by level and stops after the first level with a match, so two results always
    // lie equally deep and neither is the better choice.
    for (std::vector<Transform*> level{&top}; !level.empty() && matches.empty();) {
        std::vector<Transform*> below;
        for (Transform* transform : level) {
            if (transform->Object().Name() == name) {
                matches.push_back(transform);
            }
            below.insert(below.end(), transform->Children().begin(), transform->Children().end());
        }
        level = std::move(below);
    }
    return matches;
}

} // namespace

std::string FieldContext::Subject() const {
    return object != nullptr ? object->Path() : std::string(assetId);
}

void FieldSource::Fail(std::string_view fault) const {
    // A map entry puts its key before the fault; a list item has no key, so its fault stands
    // alone.
    Content::Get().Report(node, context.Subject(),
                          node.key.empty() ? std::string(fault) : fmt::format("{}: {}", node.key, fault));
}

bool FieldSource::Expect(bool holds, std::string_view what) const {
    if (!holds) {
        Fail(node.IsScalar() ? fmt::format("expected {}, found '{}'", what, node.text)
                             : fmt::format("expected {}", what));
    }
    return holds;
}

void FieldSource::FailWrongType(const std::type_info& expected) const {
    Expect(false, "something of type " + TypeName(expected));
}

SceneObject* FieldSource::FindObject() const {
    if (!Expect(context.object != nullptr && node.IsScalar() && !node.text.empty(), "the path of an object")) {
        return nullptr;
    }
    const std::string_view path = node.text;
    Transform* from = &context.object->GetTransform();
    Transform* found = nullptr;
    if (path.starts_with('/')) {
        found = context.scope->Find(path);
    } else if (path.starts_with('.')) {
        found = from->Find(path);
    } else {
        const std::string_view first = path.substr(0, path.find('/'));
        std::vector<Transform*> matches = Shallowest(*from, first);
        // Each step up searches the parent's whole subtree, so the nearest ancestor with a match
        // decides, even if the name also occurs further out. The loop ends at the scope, which
        // relies on the object lying at or below it.
        while (matches.empty() && from != context.scope) {
            from = from->Find("..");
            matches = Shallowest(*from, first);
        }
        if (matches.size() > 1) {
            Fail(fmt::format("'{}' could mean {} or {}", first, matches[0]->Object().Path(),
                             matches[1]->Object().Path()));
            return nullptr;
        }
        // For 'Door/Handle' the search is for 'Door' and '/Handle' is passed on, slash included;
        // for plain 'Door' the rest is empty.
        found = matches.empty() ? nullptr : matches.front()->Find(path.substr(first.size()));
    }
    if (found == nullptr) {
        Fail(fmt::format("there is no object '{}'", path));
        return nullptr;
    }
    return &found->Object();
}

DataAsset* FieldSource::FindAsset(const std::type_info& expected) const {
    Content& content = Content::Get();
    if (node.IsMap()) {
        // An asset written in place has no id of its own, so it goes by the subject being read,
        // with the expected type as its default.
        return content.MakeAsset(node, context.Subject(), TypeName(expected));
    }
    if (!Expect(node.IsScalar(), "the id of an asset")) {
        return nullptr;
    }
    DataAsset* asset = content.FindAsset(node.text);
    if (asset == nullptr) {
        Fail(fmt::format("there is no asset '{}'", node.text));
    }
    return asset;
}

const ObjectTemplate* FieldSource::FindTemplate(bool (*isWanted)(const Component&),
                                                const std::type_info& wanted) const {
    Content& content = Content::Get();
    const ObjectTemplate* found = content.MakeTemplate(*this);
    if (found == nullptr || isWanted == nullptr) {
        return found;
    }
    // Only the template's top entries are tested. Each key is tried as a component type, and the
    // component made from it lives just long enough for isWanted to inspect it; keys that yield no
    // component are passed over.
    const bool fits = std::ranges::any_of(found->Blueprint().items, [&](const ContentNode& entry) {
        const std::unique_ptr<Component> component = content.Types().MakeComponent(entry.key);
        return component && isWanted(*component);
    });
    return Expect(fits, "a template whose top object has a " + TypeName(wanted)) ? found : nullptr;
}
