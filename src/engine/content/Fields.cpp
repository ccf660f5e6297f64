/*
 * Converts authored content nodes into typed values and keeps track of which entries of a map were
 * asked for. Fields::Take looks an entry up and marks it, a ReadField overload converts its node,
 * and ReportUnknown then faults what was never marked. Numbers share ReadNumber; vectors and
 * insets go through ReadParts, which calls ReadField again for each part.
 */
#include "engine/content/Fields.h"

#include "engine/content/Content.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

template <class Number>
void ReadNumber(const FieldSource& source, Number& value, std::string_view what) {
    const std::string_view text = source.node.text;
    Number parsed{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The whole text has to be used up: "12px" fails because parsing stops after 12, and "1.5"
    // fails as an int. from_chars also accepts "inf" and "nan", which isfinite turns away. On a
    // fault the value keeps what it had.
    if (source.Expect(error == std::errc() && end == text.data() + text.size() && std::isfinite(parsed), what)) {
        value = parsed;
    }
}

// A list with one number for each part, or a single number for all of them.
template <class... Parts>
void ReadParts(const FieldSource& source, Parts&... parts) {
    if (source.node.IsScalar()) {
        (ReadField(source, parts), ...);
    } else if (source.node.IsList() && source.node.items.size() == sizeof...(parts)) {
        // The comma fold runs left to right, so the items fill the parts in the order in which
        // they are passed.
        auto item = source.node.items.begin();
        (ReadField(source.At(*item++), parts), ...);
    } else {
        source.Expect(false, fmt::format("a list of {} numbers", sizeof...(parts)));
    }
}

// The items of a list, or the value itself.
std::span<const ContentNode> OneOrMany(const ContentNode& node) {
    return node.IsList() ? std::span(node.items) : std::span(&node, 1);
}

} // namespace

Fields::Fields(const FieldSource& source) : source(source), taken(source.node.items.size()) {}

const ContentNode* Fields::Take(std::string_view name, bool required) {
    const ContentNode* value = source.node.Find(name);
    if (value != nullptr) {
        // An entry with an empty value is marked too, so it is not reported as unknown although
        // the caller gets null for it.
        taken[value - source.node.items.data()] = true;
    }
    if (value != nullptr && !value->IsNull()) {
        return value;
    }
    if (required) {
        source.Fail(fmt::format("'{}' is required", name));
    }
    return nullptr;
}

void Fields::ReportUnknown() const {
    for (std::size_t i = 0; i < taken.size(); ++i) {
        if (!taken[i]) {
            source.At(source.node.items[i]).Fail("there is no such field");
        }
    }
}

void ReadField(const FieldSource& source, bool& value) {
    if (source.Expect(source.node.text == "true" || source.node.text == "false", "true or false")) {
        value = source.node.text == "true";
    }
}

void ReadField(const FieldSource& source, int& value) {
    ReadNumber(source, value, "a whole number");
}

void ReadField(const FieldSource& source, float& value) {
    ReadNumber(source, value, "a number");
}

void ReadField(const FieldSource& source, std::string& value) {
    if (source.Expect(source.node.IsScalar(), "a text")) {
        value = source.node.text;
    }
}

void ReadField(const FieldSource& source, Vec2& value) {
    ReadParts(source, value.x, value.y);
}

void ReadField(const FieldSource& source, Vec3& value) {
    ReadParts(source, value.x, value.y, value.z);
}

void ReadField(const FieldSource& source, Vec2Int& value) {
    ReadParts(source, value.x, value.y);
}

void ReadField(const FieldSource& source, Insets& value) {
    ReadParts(source, value.left, value.top, value.right, value.bottom);
}

void ReadField(const FieldSource& source, Color& value) {
    const std::optional<Color> parsed = Color::Parse(source.node.text);
    if (source.Expect(parsed.has_value(), R"(a colour such as "#FFC83D" or "#FFC83D80")")) {
        value = parsed.value_or(value);
    }
}

void ReadField(const FieldSource& source, Color32& value) {
    // Starting from the present value means that a faulty colour leaves it unchanged: 200 becomes
    // 200 / 255, and From rounds it back to 200.
    Color color = value.ToColor();
    ReadField(source, color);
    value = Color32::From(color);
}

void ReadField(const FieldSource& source, LayerMask& value) {
    const std::vector<std::string>& layers = Content::Get().Layers();
    // The mask is cleared first, so the earlier layers go even if a name turns out to be unknown.
    // A layer's position is its bit: the third one has index 2 and adds 1 << 2 = 4.
    value.bits = 0;
    for (const ContentNode& item : OneOrMany(source.node)) {
        const auto found = std::ranges::find(layers, item.text);
        if (source.At(item).Expect(found != layers.end(), "one of the project's layers")) {
            value.bits |= 1U << static_cast<unsigned>(found - layers.begin());
        }
    }
}

void ReadField(const FieldSource& source, const ObjectTemplate*& value) {
    value = source.FindTemplate(nullptr, typeid(SceneObject));
}

std::optional<int> ReadEnum(const FieldSource& source, std::span<const EnumName> names) {
    int value = 0;
    for (const ContentNode& item : OneOrMany(source.node)) {
        const auto found = std::ranges::find(names, item.text, &EnumName::name);
        // An empty text never matches, because the table may hold entries without a name; the list
        // of choices skips those as well.
        if (found == names.end() || item.text.empty()) {
            std::string choices = "one of";
            for (const EnumName& known : names) {
                choices += known.name.empty() ? "" : fmt::format(" {}", known.name);
            }
            source.At(item).Expect(false, choices);
            return std::nullopt;
        }
        // Names with the values 1 and 4 give 5 together. One unknown name discards the whole
        // result, while an empty list gives 0.
        value |= found->value;
    }
    return value;
}
