/*
 * Maps authored nodes onto C++ fields by overload: Fields finds an entry by name and hands its
 * node to the ReadField that fits the field's type. The templates for records, optionals, lists
 * and maps call ReadField again for what they contain, so types can nest. Overloads declared after
 * Fields, or beside a type of their own, are still found by argument-dependent lookup when a
 * template is instantiated. For a record, Describe has to run before ReportUnknown.
 */
#pragma once

#include "engine/content/DataAsset.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldSource.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/Validation.h"
#include "engine/core/Color.h"

#include <map>
#include <optional>
#include <span>

// Fills a type's fields from one authored map. The type lists them in its Describe(); whatever the map holds beyond
// that list is a fault.
class Fields {
public:
    explicit Fields(const FieldSource& source);

    template <class T>
    void Required(std::string_view name, T& field) {
        if (const ContentNode* value = Take(name, true)) {
            ReadField(source.At(*value), field);
        }
    }

    // Returns whether a value was given.
    template <class T>
    bool Optional(std::string_view name, T& field) {
        const ContentNode* value = Take(name, false);
        if (value != nullptr) {
            ReadField(source.At(*value), field);
        }
        // True even when the value was faulty, since only its presence is tested.
        return value != nullptr;
    }

    // Null if the field is absent or empty.
    const ContentNode* Take(std::string_view name, bool required);
    void ReportUnknown() const;

private:
    FieldSource source;
    // One flag for each item of the source's node, at the same index.
    std::vector<bool> taken;
};

void ReadField(const FieldSource& source, bool& value);
void ReadField(const FieldSource& source, int& value);
void ReadField(const FieldSource& source, float& value);
void ReadField(const FieldSource& source, std::string& value);
void ReadField(const FieldSource& source, Vec2& value);
void ReadField(const FieldSource& source, Vec3& value);
void ReadField(const FieldSource& source, Vec2Int& value);
void ReadField(const FieldSource& source, Insets& value);
void ReadField(const FieldSource& source, Color& value);
void ReadField(const FieldSource& source, Color32& value);
void ReadField(const FieldSource& source, LayerMask& value);
void ReadField(const FieldSource& source, const ObjectTemplate*& value);

// One name, or a list of names whose values are combined as flags.
std::optional<int> ReadEnum(const FieldSource& source, std::span<const EnumName> names);

template <class Enum>
    requires std::is_enum_v<Enum>
void ReadField(const FieldSource& source, Enum& value) {
    static constexpr auto Names = EnumNames(Enum());
    if (const std::optional<int> number = ReadEnum(source, Names)) {
        value = static_cast<Enum>(*number);
    }
}

// A record: anything with a Describe() of its own.
template <class T>
    requires requires(T record, Fields fields) { record.Describe(fields); }
void ReadField(const FieldSource& source, T& record) {
    if (source.Expect(source.node.IsMap(), "a map of fields")) {
        // A new Fields for each record keeps its marks apart from those of the enclosing map.
        // Entries that are left out keep the value that the record already had.
        Fields fields(source);
        record.Describe(fields);
        fields.ReportUnknown();
    }
}

template <class T>
void ReadField(const FieldSource& source, std::optional<T>& value) {
    // emplace() drops any earlier value, so what the node leaves out comes from a new T and not
    // from the old one.
    ReadField(source, value.emplace());
}

// Only a list of optionals may have empty entries.
template <class T>
void ReadField(const FieldSource& source, std::vector<T>& list) {
    if (!source.Expect(source.node.IsList(), "a list")) {
        return;
    }
    list.clear();
    for (const ContentNode& item : source.node.items) {
        // Added before it is read, so that an empty entry in a list of optionals keeps its place
        // as nullopt. The size also serves as a number counted from 1: a faulty second entry gives
        // "entry 2 is empty".
        list.emplace_back();
        if (!item.IsNull()) {
            ReadField(source.At(item), list.back());
        } else if constexpr (!requires { list.back().has_value(); }) {
            source.Fail("entry " + std::to_string(list.size()) + " is empty");
        }
    }
}

template <class T, class Compare>
void ReadField(const FieldSource& source, std::map<std::string, T, Compare>& map) {
    if (source.Expect(source.node.IsMap(), "a map")) {
        for (const ContentNode& entry : source.node.items) {
            // Nothing is cleared, unlike in a list: keys already in the map stay, and an entry
            // with the same key is read over the old value.
            ReadField(source.At(entry), map[entry.key]);
        }
    }
}

template <std::derived_from<DataAsset> T>
void ReadField(const FieldSource& source, T*& asset) {
    if (DataAsset* found = source.FindAsset(typeid(T))) {
        // A failed cast leaves the pointer null, but if nothing was found the earlier one stays.
        asset = dynamic_cast<T*>(found);
        if (asset == nullptr) {
            source.FailWrongType(typeid(T));
        }
    }
}

template <class T>
void ReadField(const FieldSource& source, Ref<T>& reference) {
    SceneObject* object = source.FindObject();
    if constexpr (std::same_as<T, SceneObject>) {
        reference = object;
    } else if (object != nullptr) {
        // The component has to be attached by now, which is why ObjectBuilder::Build creates its
        // objects before it reads component fields.
        reference = object->GetComponent<T>();
        if (!reference) {
            source.FailWrongType(typeid(T));
        }
    }
}

template <class T>
void ReadField(const FieldSource& source, Template<T>& value) {
    // Template<T> dereferences GetComponent<T>() without a check when it instantiates, so the
    // search is told which component is wanted.
    const auto isWanted = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
    value = Template<T>(source.FindTemplate(isWanted, typeid(T)));
}
