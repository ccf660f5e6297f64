#pragma once

#include "engine/content/ContentNode.h"

#include <set>

class Content;

// Turns an authored object into a blueprint: the same object with every template that it uses written out in full,
// parameters filled in and overrides applied.
class TemplateExpander {
public:
    // Notes the id of every template that it nests in `nested`.
    TemplateExpander(Content& content, std::set<std::string>& nested) : content(content), nested(nested) {}

    ContentNode Expand(const ContentNode& object);

    // `arguments` is the user's `with` map, if any.
    ContentNode ExpandFile(const ContentNode& file, const std::string& id, const ContentNode* arguments = nullptr);

private:
    void Merge(ContentNode& object, const ContentNode& changes);
    void MergeChildren(ContentNode& object, const ContentNode& children);
    void ApplyOverrides(ContentNode& object, const ContentNode& overrides);
    void Fail(const ContentNode& node, std::string_view fault) const;

    Content& content;
    std::set<std::string>& nested;
    std::vector<std::string> inProgress;
};
