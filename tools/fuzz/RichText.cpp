/*
 * Checks that marked-up text cut at half its length is still a prefix of the input, then lays the
 * whole text out.
 */
#include "engine/render/TextStyle.h"
#include "fuzz/FuzzEngine.h"

void Fuzz(std::string_view input) {
    static const FuzzEngine fuzz;
    const MarkupSheet& sheet = RichTextSheet::Current();

    const int half = Markup::Length(input, sheet) / 2;
    if (!input.starts_with(Markup::Cut(input, half, sheet))) {
        std::abort();
    }
    TextLayout layout;
    layout.SetText(input, {}, &sheet);
    layout.Arrange({{}, {300, 100}}, {.minSize = 20});
}
