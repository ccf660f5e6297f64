/*
 * Copies parsed YAML into a tree of ContentNode values and looks up entries in it. Parse loads the
 * whole text, then a Converter made for that call walks it depth first, giving its nodes one
 * shared file name. Syntax errors and the converter's own faults both leave as std::runtime_error
 * with the place in front.
 */
#include "engine/content/ContentNode.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <stdexcept>

namespace {

class Converter {
public:
    explicit Converter(std::shared_ptr<const std::string> file) : file(std::move(file)) {}

    ContentNode Convert(const YAML::Node& source, int depth) {
        // Aliases let a small file describe an endless or an enormous tree.
        constexpr int DeepestNesting = 100;
        constexpr int MostValues = 500'000;

        ContentNode node{.file = file, .line = source.Mark().line + 1};
        // The root has depth 0, so depth 100 still passes and 101 throws. A value reached through
        // several aliases is counted and copied each time.
        if (depth > DeepestNesting || ++count > MostValues) {
            throw std::runtime_error(node.Place() + ": the file is nested too deeply or is too large");
        }
        if (source.IsScalar()) {
            node.kind = ContentNode::Kind::Scalar;
            node.text = source.Scalar();
        } else if (source.IsSequence()) {
            node.kind = ContentNode::Kind::List;
            for (const YAML::Node& item : source) {
                node.items.push_back(Convert(item, depth + 1));
            }
        } else if (source.IsMap()) {
            // Set before the loop, since Find returns null for anything but a map and would miss
            // duplicate keys.
            node.kind = ContentNode::Kind::Map;
            for (const auto& entry : source) {
                ContentNode value = Convert(entry.second, depth + 1);
                value.key = entry.first.Scalar();
                value.line = entry.first.Mark().line + 1;
                if (node.Find(value.key) != nullptr) {
                    throw std::runtime_error(fmt::format("{}: '{}' is given twice", value.Place(), value.key));
                }
                node.items.push_back(std::move(value));
            }
        }
        return node;
    }

private:
    std::shared_ptr<const std::string> file;
    int count = 0;
};

} // namespace

ContentNode ContentNode::Parse(const std::string& text, std::string fileName) {
    const auto file = std::make_shared<const std::string>(std::move(fileName));
    try {
        return Converter(file).Convert(YAML::Load(text), 0);
    } catch (const YAML::Exception& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}", *file, error.mark.line + 1, error.msg));
    }
}

const ContentNode* ContentNode::Find(std::string_view name) const {
    const auto found = std::ranges::find(items, name, &ContentNode::key);
    // List items have an empty key, so without the IsMap test an empty name would match the first
    // one.
    return IsMap() && found != items.end() ? &*found : nullptr;
}

ContentNode* ContentNode::Find(std::string_view name) {
    const auto found = std::ranges::find(items, name, &ContentNode::key);
    return IsMap() && found != items.end() ? &*found : nullptr;
}

std::string ContentNode::Place() const {
    return fmt::format("{}:{}", file ? *file : "?", line);
}
