/*
 * Turns a playtest script into calls on the game, one line at a time. RunScript passes over blank
 * lines and comments and hands each other line to Run as a Step. Run reads the command word, then
 * the words that command takes, and last checks that the line is used up, so the reading position
 * inside Step is what ties these together. A failure is an exception, which RunScript throws on
 * with the line's number and text, and that ends the script.
 */
#include "playtest/Script.h"

#include "engine/core/Screen.h"
#include "engine/render/DebugLines.h"

#include <iomanip>
#include <sstream>

namespace {

// The words of one step, read from left to right.
class Step {
public:
    explicit Step(const std::string& line) : words(line) {}

    // Skips white space before it looks, so trailing blanks or a carriage return still count as
    // the end.
    bool AtEnd() { return (words >> std::ws).eof(); }

    // A text in double quotes keeps them, and its spaces. Single quotes only hold a path with spaces together.
    std::string Word() {
        if (AtEnd()) {
            throw std::runtime_error("something is missing");
        }
        const bool isText = words.peek() == '"';
        std::string word;
        // A word without quotes is read up to the next space. The quotes put back below are how
        // Playtest tells a text from a path.
        words >> std::quoted(word, isText ? '"' : '\'');
        return isText ? '"' + word + '"' : word;
    }

    float Seconds() {
        float seconds = 0;
        if (!(words >> seconds)) {
            throw std::runtime_error("expected a number of seconds");
        }
        return seconds;
    }

    // Fractions survive down to a thousandth: 1.5 seconds become a count of 1500.
    TimeSpan Span() { return TimeSpan(static_cast<TimeSpan::rep>(Seconds() * 1000.0)); }

private:
    std::istringstream words;
};

Key KeyNamed(const std::string& name) {
    static const std::map<std::string, Key> Keys{{"escape", Key::Escape}, {"o", Key::O}, {"p", Key::P}};
    const auto found = Keys.find(name);
    if (found == Keys.end()) {
        throw std::runtime_error("there is no key '" + name + "'");
    }
    return found->second;
}

void PrintTexts(std::ostream& output) {
    for (Sight::Text& shown : Sight::Texts()) {
        // A label of several lines must still print as one line.
        std::ranges::replace(shown.text, '\n', ' ');
        // Sight measures y from the bottom but a target from the top: on a screen 1000 high, y 900
        // prints as 100. The printed pair can be used as a target.
        output << fmt::format("{:.0f},{:.0f} \"{}\"\n", shown.position.x, Screen::Size().y - shown.position.y,
                              shown.text);
    }
}

void Run(Playtest& game, Step step, std::ostream& output) {
    const std::string command = step.Word();
    if (command == "tap") {
        game.Tap(step.Word());
    } else if (command == "drag") {
        // Read in a statement of its own, because C++ does not fix the order in which the
        // arguments of one call are evaluated.
        const std::string from = step.Word();
        game.Drag(from, step.Word());
    } else if (command == "key") {
        game.Press(KeyNamed(step.Word()));
    } else if (command == "wait") {
        game.Wait(step.Seconds());
    } else if (command == "wait-for") {
        game.WaitFor(step.Word());
    } else if (command == "absent") {
        if (Playtest::Locate(step.Word())) {
            throw std::runtime_error("it shows");
        }
    } else if (command == "clock") {
        game.JumpClock(step.Span());
    } else if (command == "restart") {
        game.Restart(step.AtEnd() ? TimeSpan() : step.Span());
    } else if (command == "texts") {
        PrintTexts(output);
    } else if (command == "shot") {
        game.Capture().SavePng(step.Word());
    } else if (command == "gizmos") {
        DebugLines::SetOn(true);
    } else {
        throw std::runtime_error("there is no such step");
    }
    // Checked after the step has run, so a line with a word too many still has its effect before
    // it fails.
    if (!step.AtEnd()) {
        throw std::runtime_error("there is more on the line than the step takes");
    }
}

} // namespace

void RunScript(Playtest& game, std::istream& script, std::ostream& output) {
    std::string line;
    // Skipped lines are counted too, so the number agrees with a text editor.
    for (int number = 1; std::getline(script, line); ++number) {
        const std::size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') {
            continue;
        }
        try {
            Run(game, Step(line), output);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {} ({}): {}", number, line.substr(start), error.what()));
        }
    }
}
