#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

#include <map>
#include <string_view>
#include <vector>

// What the tags of a rich text refer to.
struct MarkupSheet {
    // The sprites of <sprite index=N>.
    std::vector<const Sprite*> sprites;
    // The tags that each <style="name"> stands for.
    std::map<std::string, std::string, std::less<>> styles;
};

// One character of a text, or an inline sprite, with what the tags around it say.
struct MarkedCharacter {
    char32_t code = 0;
    const Sprite* sprite = nullptr;
    std::optional<Color> color;
    bool italic = false;
    // Where it ends in the source, in bytes.
    std::size_t end = 0;
};

// Rich text is UTF-8 with the tags <color=name|#hex>, <i>, <style="name">, <br> and <sprite index=N>. A tag may stay
// unclosed; one that is malformed, or refers to nothing, is ordinary text.
namespace Markup {

// Replaces the contents of `characters`. Without a sheet the text is plain: tags are not read.
void Parse(std::string_view text, const MarkupSheet* sheet, std::vector<MarkedCharacter>& characters);

// Counts what is shown, spaces, line breaks and sprites included.
int Length(std::string_view text, const MarkupSheet& sheet);

// The start of a text, up to its first `count` characters. It never ends inside a tag or a character.
std::string_view Cut(std::string_view text, int count, const MarkupSheet& sheet);

// The characters alone, without tags and sprites.
std::string Strip(std::string_view text, const MarkupSheet& sheet);

} // namespace Markup
