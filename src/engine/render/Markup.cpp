/*
 * Reads rich text in one pass into a list of marked characters, from which the other functions
 * draw their answers. Parser::Read tries a tag with Apply wherever a < stands and otherwise
 * decodes UTF-8 with TakeCharacter; Add stamps each character with the colour and italics open at
 * that point. A named style is expanded by sending its own tags through the same Read. Length, Cut
 * and Strip parse the text afresh on each call, and Cut depends on the end offsets that Read
 * records.
 */
#include "engine/render/Markup.h"

#include <bit>
#include <charconv>

namespace {

constexpr char32_t Unreadable = U'?';
constexpr char32_t InlineSprite = 0xFFFC;
// Counted in bytes from the < and including the >. It also bounds the search that each stray <
// sets off.
constexpr std::size_t LongestTag = 64;

// Takes one character off the front of a text.
char32_t TakeCharacter(std::string_view& text) {
    // The text must not be empty.
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence: none for ASCII, two for 0xC3. A single
    // one marks a continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return Unreadable;
    }
    // For 0xC3 0xA9 the mask is 0x1F, which leaves 3; 3 << 6 | 0x29 is then 0xE9.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence is not consumed, so it is read as a character of its own
        // next.
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return Unreadable;
        }
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

// The value of a tag such as color=red, without its quotes.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view opening) {
    if (!tag.starts_with(opening)) {
        return std::nullopt;
    }
    tag.remove_prefix(opening.size());
    // Quotes come off only as a pair; a lone one remains part of the value.
    return tag.size() >= 2 && tag.front() == '"' && tag.back() == '"' ? tag.substr(1, tag.size() - 2) : tag;
}

// Reads a text from left to right, keeping track of the tags that are open.
class Parser {
public:
    Parser(const MarkupSheet* sheet, std::vector<MarkedCharacter>& characters) : sheet(sheet), characters(characters) {}

    void Read(std::string_view text, bool inStyle) {
        const std::size_t length = text.size();
        while (!text.empty()) {
            const std::size_t count = characters.size();
            const std::size_t close =
                sheet != nullptr && text.front() == '<' ? text.substr(0, LongestTag).find('>') : std::string_view::npos;
            if (close != std::string_view::npos && Apply(text.substr(1, close - 1), inStyle)) {
                text.remove_prefix(close + 1);
            } else if (const char32_t code = TakeCharacter(text); code != '\r') {
                Add(code == '\t' ? ' ' : code);
            } else if (!text.starts_with('\n')) {
                // A carriage return on its own becomes a line break. One before \n is dropped, so
                // that the pair counts as a single character.
                Add('\n');
            }
            // Characters that came out of a style were given offsets within the style's text by
            // the inner Read. This overwrites them with the place just after the style's tag in
            // the outer text, which is what Cut needs.
            for (std::size_t i = count; i < characters.size(); ++i) {
                characters[i].end = length - text.size();
            }
        }
    }

private:
    // What was open when a style began, so that closing it also undoes tags the style left open.
    struct OpenStyle {
        std::size_t colors = 0;
        int italics = 0;
    };

    void Add(char32_t code, const Sprite* sprite = nullptr) {
        characters.push_back({code, sprite, colors.empty() ? std::nullopt : std::optional(colors.back()), italics > 0});
    }

    // False for what is not a tag after all. A closing tag with nothing to close is dropped.
    bool Apply(std::string_view tag, bool inStyle) {
        if (tag == "br") {
            Add('\n');
        } else if (tag == "i") {
            ++italics;
        } else if (tag == "/i") {
            // Stops at zero, or a surplus closing tag would cancel an italic tag that comes later.
            italics = std::max(italics - 1, 0);
        } else if (tag == "/color") {
            colors.resize(std::max<std::size_t>(colors.size(), 1) - 1);
        } else if (tag == "/style") {
            CloseStyle();
        } else if (const auto color = ValueOf(tag, "color=")) {
            return OpenColor(*color);
        } else if (const auto index = ValueOf(tag, "sprite index=")) {
            return AddSprite(*index);
        } else if (const auto style = ValueOf(tag, "style=")) {
            // Styles do not nest: within a style's text such a tag is ordinary text, so a style
            // that names itself cannot recurse without end.
            return !inStyle && BeginStyle(*style);
        } else {
            return false;
        }
        return true;
    }

    bool OpenColor(std::string_view value) {
        const auto color = Color::Parse(value);
        if (color) {
            colors.push_back(*color);
        }
        return color.has_value();
    }

    bool AddSprite(std::string_view value) {
        std::size_t index = 0;
        const auto [end, error] = std::from_chars(value.begin(), value.end(), index);
        // The whole value must be a number within range: 3x is refused, and the tag is then shown
        // as text.
        if (error != std::errc() || end != value.end() || index >= sheet->sprites.size()) {
            return false;
        }
        Add(InlineSprite, sheet->sprites[index]);
        return true;
    }

    bool BeginStyle(std::string_view name) {
        const auto style = sheet->styles.find(name);
        if (style == sheet->styles.end()) {
            return false;
        }
        // Saved before the style's own tags are read, since those change both values and stay in
        // force until the style closes.
        styles.push_back({colors.size(), italics});
        Read(style->second, true);
        return true;
    }

    void CloseStyle() {
        if (!styles.empty()) {
            // The style's text may have closed colours opened before it. Taking the smaller size
            // keeps resize from adding default colours in their place.
            colors.resize(std::min(colors.size(), styles.back().colors));
            italics = styles.back().italics;
            styles.pop_back();
        }
    }

    // Null for plain text. Apply is then not called, so the methods behind it may use the sheet
    // unchecked.
    const MarkupSheet* sheet;
    std::vector<MarkedCharacter>& characters;
    std::vector<Color> colors;
    std::vector<OpenStyle> styles;
    int italics = 0;
};

std::vector<MarkedCharacter> Parsed(std::string_view text, const MarkupSheet& sheet) {
    std::vector<MarkedCharacter> characters;
    Markup::Parse(text, &sheet, characters);
    return characters;
}

} // namespace

void Markup::Parse(std::string_view text, const MarkupSheet* sheet, std::vector<MarkedCharacter>& characters) {
    characters.clear();
    Parser(sheet, characters).Read(text, false);
}

int Markup::Length(std::string_view text, const MarkupSheet& sheet) {
    return static_cast<int>(Parsed(text, sheet).size());
}

std::string_view Markup::Cut(std::string_view text, int count, const MarkupSheet& sheet) {
    const auto characters = Parsed(text, sheet);
    // For <i>ab</i> and a count of 1, the a ends at byte 4 and the result is <i>a, with the tag
    // left open. Once the count reaches the full length, trailing tags are kept too.
    return count >= std::ssize(characters) ? text : text.substr(0, count > 0 ? characters[count - 1].end : 0);
}

std::string Markup::Strip(std::string_view text, const MarkupSheet& sheet) {
    std::string plain;
    for (const MarkedCharacter& character : Parsed(text, sheet)) {
        const char32_t code = character.code;
        if (code < 0x80) {
            plain += static_cast<char>(code);
        } else if (code != InlineSprite) {
            const int trailing = 1 + (code >= 0x800 ? 1 : 0) + (code >= 0x10000 ? 1 : 0);
            // The shift leaves the lead byte's marker in the low eight bits. For 0xE9 there is one
            // trailing byte: 0xC0 | 3 gives 0xC3, then 0x80 | 0x29 gives 0xA9.
            plain += static_cast<char>(0xFF80 >> trailing | code >> 6 * trailing);
            for (int i = trailing - 1; i >= 0; --i) {
                plain += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
            }
        }
    }
    return plain;
}
