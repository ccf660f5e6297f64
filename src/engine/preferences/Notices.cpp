/*
 * Keeps a queue without duplicates: a text is compared only with those still waiting, so one
 * already taken can be posted and logged again.
 */
#include "engine/preferences/Notices.h"

#include "engine/core/Log.h"

#include <algorithm>

void Notices::Post(std::string text) {
    if (std::ranges::find(waiting, text) == waiting.end()) {
        Log::Warning("{}", text);
        waiting.push_back(std::move(text));
    }
}

std::optional<std::string> Notices::Take() {
    if (waiting.empty()) {
        return std::nullopt;
    }
    std::string text = std::move(waiting.front());
    waiting.pop_front();
    return text;
}
