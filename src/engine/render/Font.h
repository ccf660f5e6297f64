#pragma once

#include "engine/render/Picture.h"

#include <memory>
#include <unordered_map>

enum class Typeface { Body, Heading, Subheading };

// One character's shape. Lengths are fractions of the font size, from the pen's place on the baseline.
struct Glyph {
    unsigned index = 0;
    float advance = 0;
    Rect bounds;
};

// One face of a typeface, opened from the system's font folders on first use.
class Font {
public:
    // Throws, naming the package, when the font is not installed.
    static Font& Get(Typeface typeface, bool italic = false);

    Font(const std::filesystem::path& file, int id);
    ~Font();

    int Id() const { return id; }
    float CapHeight() { return GlyphOf('H').bounds.Max().y; }
    const Glyph& GlyphOf(char32_t character);

    // Paints a glyph in white, grown by `outline` pixels. `cell` is the picture's place, in whole pixels from the pen.
    Picture Paint(const Glyph& glyph, int pixelSize, float outline, const Rect& cell);
    // As Paint, with a face of the calling thread's own, so that another thread can paint while this one does.
    static Picture PaintElsewhere(const std::filesystem::path& file, int id, const Glyph& glyph, int pixelSize,
                                  float outline, const Rect& cell);
    const std::filesystem::path& File() const { return file; }

private:
    struct Face;

    std::unique_ptr<Face> face;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::filesystem::path file;
    int id;
};
