/*
 * Finds the largest tried text size at which the lines fit the rectangle, then draws them aligned
 * in it. fitted() breaks the text anew for each size, because a smaller size lets more words onto
 * a line, and keeps the result until something it depends on changes. draw() asks for it every
 * time and so needs no notice of a change.
 */
#include "engine/ui/Label.h"

#include "engine/core/Text.h"
#include "engine/render/Font.h"

namespace rz {
namespace {

/// `width` is a share of the text size. A word is never broken, so a line may still be wider.
std::vector<std::u32string> breakLines(const std::string& text, float width) {
    std::vector<std::u32string> lines;
    for (const std::string& paragraph : split(text, '\n')) {
        lines.emplace_back();
        bool first = true;
        for (const std::string& piece : split(paragraph, ' ')) {
            const std::u32string word = decodeUtf8(piece);
            // The first word of a paragraph takes no space before it.
            const std::u32string longer = std::exchange(first, false) ? word : lines.back() + U' ' + word;
            // A word too wide for an empty line is put there all the same. An empty piece stays on
            // its line, which keeps repeated spaces.
            if (lines.back().empty() || word.empty() || font().width(longer) <= width)
                lines.back() = longer;
            else
                lines.push_back(word);
        }
    }
    return lines;
}

/// A single line needs no room for the gap to a next one.
float heightOf(std::size_t lines, float size) { return (float(lines - 1) * Font::lineHeight + 1) * size; }

}  // namespace

const Label::Fitted& Label::fitted() const {
    // Holds everything that the fit depends on. Colours and alignment are absent because they
    // change no line; a new style field that does must be added here.
    const auto wanted = std::tuple(text_, size(), style.size, style.wraps);
    if (std::exchange(fittedFor_, wanted) == wanted) return fitted_;

    constexpr float smallest = 6, shrink = 0.94f;
    // Ends at the first size of 6 or less even if the text is still too big: 28 shrinks 25 times,
    // to about 5.96.
    for (fitted_.size = style.size;; fitted_.size *= shrink) {
        const float width = size().x / fitted_.size;
        // Without wrapping the lines are broken at newlines alone, but the check below still
        // shrinks them to the width.
        fitted_.lines = breakLines(text_, style.wraps ? width : INFINITY);
        const bool fits =
            heightOf(fitted_.lines.size(), fitted_.size) <= size().y &&
            std::ranges::all_of(fitted_.lines, [&](const auto& line) { return font().width(line) <= width; });
        if (fits || fitted_.size <= smallest) return fitted_;
    }
}

void Label::draw(const Brush& brush) {
    const auto& [lines, textSize] = fitted();
    const float top = rect().max.y - (1 - style.align.y) * (size().y - heightOf(lines.size(), textSize));
    // Centres the capitals in a line one text size high: if they were 0.7 high, the baseline would
    // lie 0.85 below the top.
    const float firstBaseline = top - (1 + Font::capitalHeight) / 2 * textSize;

    // Every outline first, so that none covers a neighbouring letter.
    for (const bool outline : {true, false}) {
        const Color color = (outline ? style.outline : style.color).faded(brush.opacity);
        // With the default transparent outline the first pass is skipped.
        if (color.a <= 0) continue;
        Vec2 origin{0, firstBaseline};
        for (const std::u32string& line : lines) {
            origin.x = rect().min.x + style.align.x * (size().x - font().width(line) * textSize);
            font().draw(brush.painter, brush.toClip, {line, origin, textSize, brush.pixelsPerUnit, color, outline});
            origin.y -= Font::lineHeight * textSize;
        }
    }
}

}  // namespace rz
