#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One value of a content file, which remembers where it was written.
struct ContentNode {
    enum class Kind { Null, Scalar, List, Map };

    // Throws std::runtime_error, naming file and line, if the text is not well formed.
    static ContentNode Parse(const std::string& text, std::string fileName);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    // The entry of a map with this key, or null.
    const ContentNode* Find(std::string_view name) const;
    ContentNode* Find(std::string_view name);

    // "file:line"
    std::string Place() const;

    Kind kind = Kind::Null;
    std::string key; // Set on the entries of a map.
    std::string text;
    std::vector<ContentNode> items;
    std::shared_ptr<const std::string> file;
    int line = 0;
};
