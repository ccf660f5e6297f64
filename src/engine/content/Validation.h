#pragma once

#include <string>
#include <string_view>

struct ContentNode;

// Takes the faults that one asset or component finds in its own authored values.
class Validation {
public:
    Validation(const ContentNode& node, std::string subject) : node(node), subject(std::move(subject)) {}

    // Reports the fault unless `holds`, and returns `holds`.
    bool Check(bool holds, std::string_view fault) const;

private:
    const ContentNode& node;
    std::string subject;
};
