/*
 * Exercises markup parsing and text layout: which characters the tags mark, how marked text is
 * counted, cut and stripped, where lines break, and how arranged text fits its rectangle. The
 * fixture's one style sheet holds a single sprite and a single style, and its one layout is reused
 * within a test, so text, color and arrangement left by one step carry into the next.
 */
#include "Pixels.h"
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

namespace {

class TextTest : public testing::Test {
protected:
    // Writes each character followed by its marks: / for italics, R for red and B for blue.
    std::string Marked(std::string_view text) const {
        std::vector<MarkedCharacter> characters;
        Markup::Parse(text, &sheet, characters);
        std::string marked;
        for (const MarkedCharacter& character : characters) {
            // A sprite shows as @ whatever its code. Other codes are narrowed to char, so the
            // expected strings stay within ASCII.
            marked += character.sprite != nullptr ? '@' : static_cast<char>(character.code);
            marked += character.italic ? "/" : "";
            // Any color whose red does not exceed its blue counts as B, so the cases can tell only
            // red and blue apart.
            marked += !character.color ? "" : character.color->r > character.color->b ? "R" : "B";
        }
        return marked;
    }

    // Leaves its text in the shared layout, so a caller has to set its own text again afterwards.
    float WidthOf(std::string_view text) {
        layout.SetText(text, {});
        return layout.Measure().x;
    }

    // Members are built in this order and destroyed in reverse, so the engine exists for the whole
    // life of the layout.
    Engine engine;
    MarkupSheet sheet{{&Sprite::White()}, {{"loud", "<color=red><i>"}}};
    TextLayout layout;
};

TEST_F(TextTest, TagsMarkTheCharactersTheyEnclose) {
    // Closing a tag returns to the enclosing mark, not to none: in the first case d is red again
    // after the blue c, and only e is bare. Closing tags with nothing to close vanish, a carriage
    // return with a line feed counts as one break, and broken UTF-8 turns into a question mark.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a<color=red>b<color=#0000FF>c</color>d</color>e", "abRcBdRe"},
        {"<color=\"red\">ab", "aRbR"},
        {"a<i>b</i>c</i></color></style>d", "ab/cd"},
        {"<color=blue>a<style=\"loud\">b</style>c", "aBb/RcB"},
        {"a<br>b\r\nc\rd\ne", "a\nb\nc\nd\ne"},
        {"5<sprite index=0>", "5@"},
        {"1 < 2 <i>x", "1 < 2 x/"},
        {"a\xE2\x80 b\xFF", "a? b?"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Marked(text), expected) << text;
    }
}

TEST_F(TextTest, MalformedTagsShowAsText) {
    // These are incomplete, unknown, or name something the sheet lacks: index 1 is past its only
    // sprite, and it has no style called quiet. Equality with the input also shows that no
    // character was marked.
    for (const char* text : {"<", "<>", "<i", "<b>", "<color=>", "<color=#12>", "<color=\">", "<sprite index=1>",
                             "<sprite index=-1>", "<sprite index=0x>", "<style=\"quiet\">"}) {
        EXPECT_EQ(Marked(text), text);
    }
}

TEST_F(TextTest, TypingNeverCutsATagOrACharacter) {
    const std::string_view text = "<i>é—</i><sprite index=0>!";
    // The four are é, the dash, the sprite and the exclamation mark. The first two take several
    // bytes each in UTF-8, so lengths count characters and not bytes.
    EXPECT_EQ(Markup::Length(text, sheet), 4);
    EXPECT_EQ(Markup::Cut(text, 0, sheet), "");
    // The cut ends right after the last kept character, so the italic tag stays open here; with
    // three kept, its closing tag is included.
    EXPECT_EQ(Markup::Cut(text, 1, sheet), "<i>é");
    EXPECT_EQ(Markup::Cut(text, 3, sheet), "<i>é—</i><sprite index=0>");
    EXPECT_EQ(Markup::Cut(text, 9, sheet), text);
    EXPECT_EQ(Markup::Strip(text, sheet), "é—!");
}

TEST_F(TextTest, LinesBreakAtSpacesAndOnlyThenInsideWords) {
    // The limit fits two three-letter words and their space exactly. A four-letter word therefore
    // cannot share a line with another word, and thirteen letters without a space need three
    // lines, six at most on each. Spaces at a line's end neither widen it nor start a new one.
    const float width = WidthOf("mmm mmm");
    const std::pair<std::string_view, int> cases[] = {
        {"", 0},       {"mmm mmm", 1},      {"mmm mmm   ", 1}, {"mmm mmmm mmm", 3}, {"mmm mmm   mmm mmm", 2},
        {"m\n\nm", 3}, {"mmmmmmmmmmmmm", 3}};
    for (const auto& [text, lines] : cases) {
        layout.SetText(text, {});
        EXPECT_LE(layout.Measure(width).x, width + 0.01F) << text;
        EXPECT_EQ(layout.LineCount(), lines) << text;
    }
    layout.SetText("ab c", {});
    // A negative width still leaves one character on each line: a, b and c, with no line for the
    // space.
    layout.Measure(-5);
    EXPECT_EQ(layout.LineCount(), 3);
}

TEST_F(TextTest, AlignedAndShrunkTextStaysInItsRectangle) {
    const Rect rect{{100, 200}, {150, 50}};
    layout.SetText("Much too long a name", {.size = 60});
    for (const bool wrap : {false, true}) {
        layout.Arrange(rect, {.alignment = TextAlignment::BottomRight, .wrap = wrap, .minSize = 5});
        // The text has 16 letters with four vertices each; its spaces produce none.
        ASSERT_EQ(layout.Vertices().size(), 16U * 4);
        for (const Vertex& vertex : layout.Vertices()) {
            // Negative insets grow the rectangle by 2 on each side, as a tolerance for the edges
            // of the letters.
            EXPECT_TRUE(Insets(-2, -2, -2, -2).Shrink(rect).Contains(vertex.position));
        }
        EXPECT_NEAR(layout.Vertices().back().position.x, rect.Max().x, 2);
        EXPECT_NEAR(layout.Vertices().back().position.y, rect.min.y, 8);
    }
    // The minimum wins over fitting: shrinking from 60 stops at 50 even though the text is too
    // long for the rectangle.
    layout.Arrange(rect, {.minSize = 50});
    EXPECT_EQ(layout.FittedSize(), 50);
}

// A text arranged again where and as it was keeps its mesh; measuring it, recolouring it or arranging it otherwise
// between times is not lost.
TEST_F(TextTest, ArrangingAgainGivesWhatAFreshTextWouldWhateverHappenedBetween) {
    const Rect rect{{0, 0}, {400, 100}};
    const TextOptions options{.alignment = TextAlignment::Left};
    const auto fresh = [&](Color color, const TextOptions& freshOptions) {
        TextLayout other;
        other.SetText("mm mm mm", {.color = color});
        other.Arrange(rect, freshOptions);
        // The vertices are copied because the layout hands out a span, and this layout ends with
        // the call.
        return std::pair(std::vector(other.Vertices().begin(), other.Vertices().end()), other.LineCount());
    };
    const auto matches = [&](const std::pair<std::vector<Vertex>, int>& expected) {
        const std::span<const Vertex> got = layout.Vertices();
        return layout.LineCount() == expected.second && got.size() == expected.first.size() &&
               std::ranges::equal(got, expected.first, [](const Vertex& a, const Vertex& b) {
                   return a.position == b.position && a.color == b.color && a.uv == b.uv;
               });
    };
    layout.SetText("mm mm mm", {});
    layout.Arrange(rect, options);
    EXPECT_TRUE(matches(fresh({}, options)));

    // Measuring at width 1 breaks the same text far more narrowly; arranging must still bring back
    // the earlier line count and mesh.
    layout.Measure(1);
    layout.Arrange(rect, options);
    EXPECT_TRUE(matches(fresh({}, options)));

    layout.SetColor(Red);
    layout.Arrange(rect, options);
    EXPECT_TRUE(matches(fresh(Red, options)));

    const TextOptions right{.alignment = TextAlignment::Right};
    layout.Arrange(rect, right);
    EXPECT_TRUE(matches(fresh(Red, right)));
    // Only the rectangle changes here. At a width of 100 each of the three words gets its own
    // line.
    layout.Arrange({{0, 0}, {100, 100}}, right);
    EXPECT_EQ(layout.LineCount(), 3);
}

} // namespace
