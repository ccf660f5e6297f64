#pragma once

#include <deque>
#include <optional>
#include <string>

// Things the player has to be told, such as trouble with the save. They wait here until the game can show them.
class Notices {
public:
    // Also logs the text as a warning. A text that is still waiting is not queued again.
    void Post(std::string text);

    bool IsEmpty() const { return waiting.empty(); }

    // Removes and returns the oldest notice.
    std::optional<std::string> Take();

private:
    std::deque<std::string> waiting;
};
