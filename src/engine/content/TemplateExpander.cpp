/*
 * Writes an authored object out in full. Expand fetches its template, ExpandFile fills a copy of
 * that with parameters and expands it in turn, and Merge lays the object's own entries over the
 * result, expanding new children on the way. Overrides come last, so that they see the merged
 * children. The stack of templates in progress, innermost last, stops cycles and names the subject
 * of a fault.
 */
#include "engine/content/TemplateExpander.h"

#include "engine/content/Content.h"

#include <algorithm>
#include <cctype>

namespace {

// Replaces an entry whole, nested items included, and appends it if the key is new.
void Put(ContentNode& map, const ContentNode& entry) {
    if (ContentNode* existing = map.Find(entry.key)) {
        *existing = entry;
    } else {
        map.items.push_back(entry);
    }
}

void Remove(ContentNode& map, std::string_view key) {
    std::erase_if(map.items, [key](const ContentNode& entry) { return entry.key == key; });
}

ContentNode* FindChild(ContentNode& object, std::string_view name) {
    if (ContentNode* children = object.Find("children")) {
        for (ContentNode& child : children->items) {
            if (const ContentNode* childName = child.Find("name"); childName != nullptr && childName->text == name) {
                return &child;
            }
        }
    }
    return nullptr;
}

// A value that is just "$name" becomes the parameter, whatever its shape; inside a longer text it becomes its text.
// So does a key, which lets a template leave the type of a component open.
void Substitute(ContentNode& node, const ContentNode& parameters) {
    // In a key, everything after the '$' has to be the parameter's name; an unknown one leaves the
    // key as it is.
    if (const ContentNode* name = node.key.starts_with('$') ? parameters.Find(node.key.substr(1)) : nullptr) {
        node.key = name->text;
    }
    // The items come before the node's own text, so content brought in by a parameter is not
    // itself searched for parameters.
    for (ContentNode& item : node.items) {
        Substitute(item, parameters);
    }
    for (std::size_t start = node.text.find('$'); start != std::string::npos; start = node.text.find('$', start)) {
        std::size_t end = start + 1;
        // The name ends at the first character that is not a letter. With "sword" for kind,
        // "icon-$kind.png" has start 5 and end 10 and becomes "icon-sword.png"; the search goes on
        // at 10, behind the inserted text.
        while (end < node.text.size() && std::isalpha(static_cast<unsigned char>(node.text[end])) != 0) {
            ++end;
        }
        const ContentNode* value = parameters.Find(node.text.substr(start + 1, end - start - 1));
        if (value == nullptr) {
            start = end;
        } else if (end - start == node.text.size()) {
            // The copied parameter brings its own name along as key, so the field's key is saved
            // and put back.
            std::string key = std::move(node.key);
            node = *value;
            node.key = std::move(key);
            return;
        } else {
            node.text.replace(start, end - start, value->text);
            start += value->text.size();
        }
    }
}

} // namespace

ContentNode TemplateExpander::Expand(const ContentNode& object) {
    ContentNode blueprint{.kind = ContentNode::Kind::Map};
    if (const ContentNode* id = object.Find("template")) {
        // Noted before the checks, so the id of a template that cannot be found is included as
        // well.
        nested.insert(id->text);
        if (std::ranges::count(inProgress, id->text) > 0) {
            Fail(*id, fmt::format("the template '{}' contains itself", id->text));
        } else if (const ContentNode* file = content.ReadFile("templates/" + id->text + ".yaml")) {
            blueprint = ExpandFile(*file, id->text, object.Find("with"));
        } else {
            Fail(*id, fmt::format("there is no template '{}'", id->text));
        }
    } else if (const ContentNode* arguments = object.Find("with")) {
        Fail(*arguments, "'with' needs a 'template'");
    }
    // Faults about the object as a whole then point to where the template is used, not into the
    // template.
    blueprint.file = object.file;
    blueprint.line = object.line;
    // Needed without a template too: merging into the empty map is what expands the children and
    // applies the overrides.
    Merge(blueprint, object);
    return blueprint;
}

ContentNode TemplateExpander::ExpandFile(const ContentNode& file, const std::string& id, const ContentNode* arguments) {
    ContentNode parameters = file.Find("params") != nullptr ? *file.Find("params") : ContentNode();
    for (const ContentNode& argument : arguments != nullptr ? arguments->items : std::span<const ContentNode>()) {
        if (parameters.Find(argument.key) == nullptr) {
            Fail(argument, fmt::format("the template '{}' has no parameter '{}'", id, argument.key));
        }
        // The file's params are the defaults, and an argument replaces the one with its name.
        Put(parameters, argument);
    }
    ContentNode object = file;
    Remove(object, "params");
    Substitute(object, parameters);

    // Pushed after the arguments are checked, so their faults are put down to the user of the
    // template. It has to be there before Expand, which finds a cycle by looking for the id here.
    inProgress.push_back(id);
    ContentNode blueprint = Expand(object);
    inProgress.pop_back();
    return blueprint;
}

void TemplateExpander::Merge(ContentNode& object, const ContentNode& changes) {
    if (!changes.IsMap()) {
        Fail(changes, "expected an object");
        return;
    }
    for (const ContentNode& entry : changes.items) {
        ContentNode* existing = object.Find(entry.key);
        if (entry.key == "template" || entry.key == "with" || entry.key == "overrides") {
            continue;
        }
        if (entry.key == "children") {
            MergeChildren(object, entry);
        } else if (entry.IsNull()) {
            Remove(object, entry.key);
        } else if (existing != nullptr && existing->IsMap() && entry.IsMap()) {
            // Maps combine one level deep: changing only the size of a component with colour and
            // size keeps the colour. A field that is itself a map is replaced whole.
            for (const ContentNode& field : entry.items) {
                Put(*existing, field);
            }
        } else {
            Put(object, entry);
        }
    }
    if (const ContentNode* overrides = changes.Find("overrides")) {
        ApplyOverrides(object, *overrides);
    }
}

void TemplateExpander::MergeChildren(ContentNode& object, const ContentNode& children) {
    if (!children.IsList()) {
        // Empty children leave the existing ones in place, unlike other empty entries, which
        // remove theirs.
        if (!children.IsNull()) {
            Fail(children, "children: expected a list");
        }
        return;
    }
    // Only a child that was there before can be changed by name; new ones may share theirs.
    std::vector<ContentNode> added;
    for (const ContentNode& child : children.items) {
        const ContentNode* name = child.Find("name");
        ContentNode* existing = name != nullptr ? FindChild(object, name->text) : nullptr;
        if (existing == nullptr) {
            added.push_back(Expand(child));
        } else if (child.Find("template") != nullptr) {
            *existing = Expand(child);
        } else {
            Merge(*existing, child);
        }
    }
    if (object.Find("children") == nullptr) {
        Put(object, {.kind = ContentNode::Kind::List, .key = "children"});
    }
    std::ranges::move(added, std::back_inserter(object.Find("children")->items));
}

void TemplateExpander::ApplyOverrides(ContentNode& object, const ContentNode& overrides) {
    for (const ContentNode& changes : overrides.items) {
        ContentNode* target = &object;
        // For "Panel/Title", end is 5 and then 11, so the walk finds Panel and then its child
        // Title; start becomes 12, past the size of 11, and the loop ends. A name that is not
        // found makes target null and stops the walk.
        for (std::size_t start = 0; target != nullptr && start <= changes.key.size();) {
            const std::size_t end = std::min(changes.key.find('/', start), changes.key.size());
            target = FindChild(*target, changes.key.substr(start, end - start));
            start = end + 1;
        }
        if (target != nullptr) {
            Merge(*target, changes);
        } else {
            Fail(changes, fmt::format("there is no object '{}' to override", changes.key));
        }
    }
}

void TemplateExpander::Fail(const ContentNode& node, std::string_view fault) const {
    content.Report(node, inProgress.empty() ? "object" : inProgress.back(), fault);
}
