#pragma once

#include "engine/content/ContentNode.h"

#include <string_view>
#include <typeinfo>

class Component;
class DataAsset;
class ObjectTemplate;
class SceneObject;
class Transform;

// Whose fields are being read.
struct FieldContext {
    std::string_view assetId;
    SceneObject* object = nullptr;
    Transform* scope = nullptr; // References reach no higher than this.

    std::string Subject() const;
};

// One authored value on its way into a field. A type becomes readable through an overload of
// ReadField(const FieldSource&, T&), which reports what is wrong here and leaves the field as it was.
struct FieldSource {
    const ContentNode& node;
    const FieldContext& context;

    FieldSource At(const ContentNode& inner) const { return {inner, context}; }

    void Fail(std::string_view fault) const;

    // Reports "expected <what>" unless `holds`, and returns `holds`.
    bool Expect(bool holds, std::string_view what) const;

    // Each of these reports a fault and gives null if the value leads nowhere.
    SceneObject* FindObject() const;
    DataAsset* FindAsset(const std::type_info& expected) const;
    const ObjectTemplate* FindTemplate(bool (*isWanted)(const Component&), const std::type_info& wanted) const;

    void FailWrongType(const std::type_info& expected) const;
};
