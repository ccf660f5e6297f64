#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// Takes note of what players do, if they have agreed to that.
class Analytics {
public:
    using Parameters = std::vector<std::pair<std::string, std::variant<int, std::string>>>;

    virtual ~Analytics() = default;

    // Off at the start of every run.
    bool HasConsent() const { return consent; }
    void SetConsent(bool value) { consent = value; }

    // Without consent the event is dropped, not kept for later.
    void CustomEvent(std::string_view name, const Parameters& parameters = {}) {
        if (consent) {
            Record(name, parameters);
        }
    }

private:
    virtual void Record(std::string_view name, const Parameters& parameters) = 0;

    bool consent = false;
};
