#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Data::Inventory {

// The stored form of an array: an object with this one member.
template <class T>
struct Wrapper {
    std::vector<T> Items;
};

// Writes and reads stored arrays, of any T that converts to and from JSON.
struct JsonHelper {
    using Json = nlohmann::ordered_json;

    template <class T>
    static std::string ToJson(std::vector<T> array, bool prettyPrint = false) {
        const Wrapper<T> wrapper{std::move(array)};
        return Json{{"Items", wrapper.Items}}.dump(prettyPrint ? 4 : -1);
    }

    // Empty unless the text is a wrapped array. Whatever is nested deeper than any stored element is dropped.
    template <class T>
    static std::optional<std::vector<T>> FromJson(std::string_view json) {
        constexpr int MaxDepth = 8;
        const Json stored =
            Json::parse(json, [](int depth, Json::parse_event_t, Json&) { return depth < MaxDepth; }, false);
        const auto items = stored.find("Items");
        if (items == stored.end() || !items->is_array()) {
            return std::nullopt;
        }
        return items->get<std::vector<T>>();
    }
};

} // namespace Data::Inventory
