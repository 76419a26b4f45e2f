#pragma once

#include <map>

#include "engine/core/Service.h"
#include "engine/render/Painter.h"

namespace rz {

/// The game's typeface. Measuring needs no graphics; glyphs are drawn into one texture as they are needed.
class Font final : public Service<Font>, private Texture {
public:
    /// As shares of the text size.
    static constexpr float lineHeight = 1.18f, capitalHeight = 0.7f, outlineWidth = 0.11f;

    Font();
    ~Font() override;

    /// As a share of the text size.
    float width(std::u32string_view text) const;

    struct Run {
        std::u32string_view text;
        Vec2 origin;  ///< the left end of the baseline
        float size;
        float pixelsPerUnit;
        Color color;
        bool outline;  ///< the thickened shapes that lie behind outlined text
    };
    void draw(Painter& painter, const Mat4& toClip, const Run& run);

private:
    struct Face;
    struct Glyph {
        Rect shape, uv;  ///< the shape as shares of the text size
    };

    Face& face() const;
    const Glyph& glyph(Painter& painter, char32_t character, int pixels, bool outline);
    IVec2 reserve(Painter& painter, IVec2 size);
    Facts bindForPainting() const override;

    mutable std::unique_ptr<Face> face_;
    std::map<std::tuple<char32_t, int, bool>, Glyph> glyphs_;
    unsigned texture_ = 0;
    IVec2 cursor_;
    int shelfHeight_ = 0;
};

inline Font& font() { return Font::current(); }

}  // namespace rz
