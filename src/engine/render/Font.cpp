/*
 * Measures text and draws it as quads cut from one texture of glyphs. Drawing looks up each
 * character at one of a few raster sizes; a miss is rasterised by FreeType, given a place by
 * reserve and uploaded. When the texture is full, it is emptied and refilled from the start, so
 * neither a Glyph reference nor its uv may be kept across calls of glyph.
 */
#include "engine/render/Font.h"

#include <GLES3/gl3.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftstroke.h>

#include "engine/content/Assets.h"

namespace rz {
namespace {

constexpr int atlasSide = 2048;
constexpr int padding = 1;

/// Glyphs come in a few sizes, each larger than it is shown, so text stays crisp wherever between pixels it lies.
int rasterSize(float shownPixels) {
    // Text shown at 30 pixels asks for 42 and gets 44. Above about 108 pixels, 208 serves for
    // everything.
    for (const int size : {24, 32, 44, 60, 82, 112, 152})
        if (float(size) >= shownPixels * 1.4f) return size;
    return 208;
}

}  // namespace

// FreeType reads the typeface straight from `file` without copying it, so the bytes must live as
// long as the face. They are loaded before the constructor's body runs and released after the
// destructor's.
struct Font::Face {
    Face() {
        if (FT_Init_FreeType(&library) ||
            FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(file.data()), FT_Long(file.size()), 0,
                               &face) ||
            FT_Stroker_New(library, &stroker))
            fail("the typeface cannot be read; bake the content again");
    }
    ~Face() {
        // The stroker goes first, while its library still exists; closing the library then frees
        // the face too.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    Bytes file = assets().read("ui/fredoka.font");
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
};

Font::Font() = default;
Font::~Font() = default;

Font::Face& Font::face() const {
    if (!face_) face_ = std::make_unique<Face>();
    return *face_;
}

// Adds up unscaled advances, so the result holds at every size: advances of 600 and 400 in a face
// of 1000 units per em give 1. No kerning is added, and draw moves its pen by the same measure.
float Font::width(std::u32string_view text) const {
    const FT_Face type = face().face;
    FT_Fixed total = 0;
    for (const char32_t character : text) {
        FT_Fixed advance = 0;
        FT_Get_Advance(type, FT_Get_Char_Index(type, character), FT_LOAD_NO_SCALE, &advance);
        total += advance;
    }
    return float(total) / type->units_per_EM;
}

void Font::draw(Painter& painter, const Mat4& toClip, const Run& run) {
    const int pixels = rasterSize(run.size * run.pixelsPerUnit);
    Vec2 pen = run.origin;
    for (const char32_t& character : run.text) {
        if (character != U' ') {
            const Glyph& g = glyph(painter, character, pixels, run.outline);
            painter.quad(this, toClip, {pen + g.shape.min * run.size, pen + g.shape.max * run.size}, {run.color}, g.uv);
        }
        pen.x += width({&character, 1}) * run.size;
    }
}

const Font::Glyph& Font::glyph(Painter& painter, char32_t character, int pixels, bool outline) {
    const std::tuple key{character, pixels, outline};
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

    Face& f = face();
    FT_Glyph shape = nullptr;
    FT_Set_Pixel_Sizes(f.face, 0, pixels);
    // A failure is remembered as a default Glyph, so the character is not tried again each time.
    // Without hinting, shapes keep their proportions and agree with the unscaled advances.
    if (FT_Load_Char(f.face, character, FT_LOAD_NO_HINTING) || FT_Get_Glyph(f.face->glyph, &shape)) return glyphs_[key];
    if (outline) {
        // The radius is in 64ths of a pixel: at 44 pixels, 0.11 * 44 * 64 gives 309, nearly 5
        // pixels.
        FT_Stroker_Set(f.stroker, FT_Fixed(outlineWidth * float(pixels) * 64), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_Stroke(&shape, f.stroker, true);
    }
    const bool drawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Taken into ownership only now, because stroking and rendering both replace the pointer.
    const std::unique_ptr<FT_GlyphRec, void (*)(FT_Glyph)> owner(shape, FT_Done_Glyph);
    if (!drawn) return glyphs_[key];
    const auto& raster = *reinterpret_cast<FT_BitmapGlyph>(shape);

    // The blank margin keeps linear filtering from picking up a neighbour, and uploading it wipes
    // whatever lay there before. A bitmap of 20 by 30 takes 22 by 32.
    const IVec2 size = IVec2(raster.bitmap.width, raster.bitmap.rows) + 2 * padding;
    std::vector<std::uint8_t> padded(std::size_t(size.x) * size.y);
    for (unsigned row = 0; row < raster.bitmap.rows; ++row)
        std::copy_n(raster.bitmap.buffer + row * raster.bitmap.pitch, raster.bitmap.width,
                    &padded[(row + padding) * size.x + padding]);

    const IVec2 place = reserve(painter, size);
    bindForPainting();
    // Rows are packed bytes; the default alignment of 4 would skew any width that is not a
    // multiple of four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, place.x, place.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE, padded.data());

    // The lower left corner from the pen, in raster pixels. A bitmap of 20 by 30 with left 2 and
    // top 30 gives (1, -1), margin included.
    const Vec2 corner(raster.left - padding, raster.top + padding - size.y);
    return glyphs_[key] = {{corner / float(pixels), (corner + Vec2(size)) / float(pixels)},
                           {Vec2(place) / float(atlasSide), Vec2(place + size) / float(atlasSide)}};
}

IVec2 Font::reserve(Painter& painter, IVec2 size) {
    if (!texture_) {
        glGenTextures(1, &texture_);
        bindForPainting();
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, atlasSide, atlasSide);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        // Coverage in every channel is premultiplied white.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
    // Glyphs fill shelves from left to right, and a new shelf starts below the tallest glyph of
    // the last. At x = 2040 a width of 22 does not fit, so a shelf 50 high at y = 0 is followed by
    // one at y = 50.
    if (cursor_.x + size.x > atlasSide) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
    if (cursor_.y + size.y > atlasSide) {
        // Full: start over, once the text that still uses the old glyphs is drawn.
        painter.flush();
        glyphs_.clear();
        cursor_ = {};
    }
    shelfHeight_ = std::max(shelfHeight_, size.y);
    return std::exchange(cursor_, cursor_ + IVec2(size.x, 0));
}

Texture::Facts Font::bindForPainting() const {
    glBindTexture(GL_TEXTURE_2D, texture_);
    return {IVec2(atlasSide)};
}

}  // namespace rz
