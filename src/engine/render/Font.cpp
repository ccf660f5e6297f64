/*
 * Finds installed font files, opens them with FreeType and turns their glyphs into pictures.
 * Font::Get opens a font on first request and keeps it; GlyphOf caches each character's metrics as
 * fractions of the em, and Paint rasterises a glyph into a cell that the caller has chosen. Paint
 * changes the size and the loaded glyph of the shared face, so one Font must not paint on two
 * threads at once; PaintElsewhere opens the same file again for the calling thread. A font that
 * cannot be found or opened throws, while a glyph that fails to load gives zero metrics or a blank
 * picture.
 */
#include "engine/render/Font.h"

#include "engine/core/Engine.h"

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <cstdlib>
#include <map>

namespace fs = std::filesystem;

namespace {

struct Family {
    std::string_view name;
    std::string_view package;
};

// Get indexes this by the value of Typeface, so the order must follow that enum: Heading is 1 and
// takes Vollkorn-Black.
constexpr std::array<Family, 3> Families{
    {{"Cabin-Bold", "fonts-cabin"}, {"Vollkorn-Black", "fonts-vollkorn"}, {"Vollkorn-Bold", "fonts-vollkorn"}}};

// FreeType counts in sixty-fourths of a pixel.
constexpr float Subpixels = 64;

// Two slots per family, the upright face before the italic one.
struct OpenFonts {
    std::array<std::unique_ptr<Font>, Families.size() * 2> fonts;
};

fs::path FindFontFile(const Family& family, bool italic) {
    const std::string name = fmt::format("{}{}", family.name, italic ? "Italic" : "");
    const char* home = std::getenv("HOME");
    for (const fs::path& folder : {fs::path("/usr/share/fonts"), fs::path("/usr/local/share/fonts"),
                                   fs::path(home != nullptr ? home : "") / ".local/share/fonts"}) {
        // With an error code, a folder that cannot be opened gives an iterator already at its end,
        // so the search moves on to the next folder instead of throwing.
        std::error_code missing;
        for (const fs::path& file :
             fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, missing)) {
            if (file.stem() == name && (file.extension() == ".otf" || file.extension() == ".ttf")) {
                return file;
            }
        }
    }
    throw std::runtime_error(fmt::format("The font {} is missing: install {}", name, family.package));
}

} // namespace

struct Font::Face {
    // Also runs when Font's constructor throws halfway, with some handles still null. The stroker
    // goes before the library it was made from; closing the library also frees the face.
    ~Face() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    FT_Library library = nullptr;
    FT_Face handle = nullptr;
    FT_Stroker stroker = nullptr;
};

Font& Font::Get(Typeface typeface, bool italic) {
    const int family = static_cast<int>(typeface);
    // Heading in italics gives 1 * 2 + 1 = 3.
    const int id = family * 2 + (italic ? 1 : 0);
    std::unique_ptr<Font>& font = Engine::Service<OpenFonts>().fonts.at(id);
    if (!font) {
        font = std::make_unique<Font>(FindFontFile(Families.at(family), italic), id);
    }
    return *font;
}

Font::Font(const fs::path& file, int id) : face(std::make_unique<Face>()), file(file), id(id) {
    if (FT_Init_FreeType(&face->library) != 0 || FT_New_Face(face->library, file.c_str(), 0, &face->handle) != 0 ||
        FT_Stroker_New(face->library, &face->stroker) != 0) {
        throw std::runtime_error(fmt::format("Cannot read the font {}", file.string()));
    }
}

Font::~Font() = default;

Picture Font::PaintElsewhere(const fs::path& file, int id, const Glyph& glyph, int pixelSize, float outline,
                             const Rect& cell) {
    // Keyed by id alone: `file` matters only on a thread's first call with an id, so an id must
    // always stand for the same file.
    thread_local std::map<int, std::unique_ptr<Font>> faces;
    std::unique_ptr<Font>& font = faces[id];
    if (!font) {
        font = std::make_unique<Font>(file, id);
    }
    return font->Paint(glyph, pixelSize, outline, cell);
}

const Glyph& Font::GlyphOf(char32_t character) {
    // A character is looked up once, and a failed load stays cached with zero metrics. References
    // handed out stay valid as the map grows.
    const auto [entry, isNew] = glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (isNew) {
        glyph.index = FT_Get_Char_Index(face->handle, character);
        // Unscaled metrics are in font units, so dividing by the em makes them independent of
        // size. With 1000 units to the em, a top bearing of 500 and a height of 700 put the bottom
        // at -0.2.
        if (FT_Load_Glyph(face->handle, glyph.index, FT_LOAD_NO_SCALE) == 0) {
            const FT_Glyph_Metrics& metrics = face->handle->glyph->metrics;
            const float em = face->handle->units_per_EM;
            glyph.advance = static_cast<float>(metrics.horiAdvance) / em;
            glyph.bounds = {Vec2(metrics.horiBearingX, metrics.horiBearingY - metrics.height) / em,
                            Vec2(metrics.width, metrics.height) / em};
        }
    }
    return glyph;
}

Picture Font::Paint(const Glyph& glyph, int pixelSize, float outline, const Rect& cell) {
    Picture picture = Picture::Blank(cell.size);
    FT_Set_Pixel_Sizes(face->handle, 0, pixelSize);
    if (FT_Load_Glyph(face->handle, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return picture;
    }

    std::vector<std::uint8_t> coverage(picture.pixels.size());
    const auto paint = [&](FT_Outline& shape) {
        const FT_Bitmap bitmap{.rows = static_cast<unsigned>(picture.size.y),
                               .width = static_cast<unsigned>(picture.size.x),
                               .pitch = picture.size.x,
                               .buffer = coverage.data(),
                               .num_grays = 256,
                               .pixel_mode = FT_PIXEL_MODE_GRAY};
        FT_Outline_Get_Bitmap(face->library, &shape, &bitmap);
        // Adds to what is already painted and stops at 255, so that fill and stroke join without
        // wrapping round: 200 + 100 gives 255.
        for (std::size_t i = 0; i < coverage.size(); ++i) {
            const auto value = static_cast<std::uint8_t>(std::min(255, coverage[i] + picture.pixels[i].a));
            picture.pixels[i] = {value, value, value, value};
        }
    };

    FT_Outline& shape = face->handle->glyph->outline;
    // Moves the cell's corner to the bitmap's origin. A cell.min of (-2, -5) shifts the shape by
    // 128 and 320 units.
    FT_Outline_Translate(&shape, std::lround(-cell.min.x * Subpixels), std::lround(-cell.min.y * Subpixels));
    paint(shape);
    if (outline > 0) {
        FT_Stroker_Set(face->stroker, std::lround(outline * Subpixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_UInt points = 0;
        FT_UInt contours = 0;
        FT_Outline stroke{};
        if (FT_Stroker_ParseOutline(face->stroker, &shape, 0) == 0 &&
            FT_Stroker_GetCounts(face->stroker, &points, &contours) == 0 &&
            FT_Outline_New(face->library, points, static_cast<FT_Int>(contours), &stroke) == 0) {
            // FT_Outline_New sets these to the full capacity, but the export appends after the
            // points already counted, so both must start from zero.
            stroke.n_points = 0;
            stroke.n_contours = 0;
            FT_Stroker_Export(face->stroker, &stroke);
            paint(stroke);
            FT_Outline_Done(face->library, &stroke);
        }
    }
    return picture;
}
