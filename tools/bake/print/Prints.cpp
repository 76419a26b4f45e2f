/*
 * Splits the printable cards from a bake's entries and writes them as single PNG files and as a
 * PDF of three by three cards a sheet. Nothing is written when the PDF exists and each card's file
 * already holds the same bytes. Either way the cards leave the entries at the end.
 */
#include "bake/print/Prints.h"

#include <span>

#include <cairo-pdf.h>

#include "bake/card/CardBaker.h"
#include "engine/core/Math.h"

namespace rz::bake {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// In millimetres.
constexpr Vec2 sheet{210, 297}, card{63, 88}, gap{3, 3};
constexpr int across = 3, perSheet = across * across;
// A PDF surface is measured in points, 72 to the inch of 25.4 millimetres.
constexpr double pointsPerMillimetre = 72 / 25.4;

// The view is this function's own copy, and each read moves its front past the bytes taken. Cairo
// finishes reading before the call returns, so its address stays good.
Surface decode(std::string_view png) {
    const auto take = [](void* from, unsigned char* to, unsigned length) {
        auto& rest = *static_cast<std::string_view*>(from);
        if (length > rest.size()) return CAIRO_STATUS_READ_ERROR;
        rest.remove_prefix(rest.copy(reinterpret_cast<char*>(to), length));
        return CAIRO_STATUS_SUCCESS;
    };
    return {cairo_image_surface_create_from_png_stream(take, &png), cairo_surface_destroy};
}

void place(cairo_t* page, const Bytes& png, int slot) {
    // Three cards have two gaps between them, hence the one gap given back: 3 * 66 - 3 = 195 wide
    // leaves 7.5 at each side, and 13.5 remains above and below. Slot 4 is the middle card, at
    // 73.5, 104.5.
    const Vec2 margin = (sheet - float(across) * (card + gap) + gap) / 2.f;
    const Vec2 corner = margin + Vec2(slot % across, slot / across) * (card + gap);
    const Surface picture = decode(png);
    // The page is already scaled to millimetres, so a picture 750 pixels wide is scaled by 0.084.
    // Its height follows from its own shape.
    const double scale = card.x / float(cairo_image_surface_get_width(picture.get()));
    cairo_save(page);
    cairo_translate(page, corner.x, corner.y);
    cairo_scale(page, scale, scale);
    cairo_set_source_surface(page, picture.get(), 0, 0);
    cairo_paint(page);
    cairo_restore(page);
}

void writeSheets(const Path& file, std::span<const Pack::Entry> prints) {
    const Surface pdf(
        cairo_pdf_surface_create(file.c_str(), sheet.x * pointsPerMillimetre, sheet.y * pointsPerMillimetre),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> page(cairo_create(pdf.get()), cairo_destroy);
    cairo_scale(page.get(), pointsPerMillimetre, pointsPerMillimetre);
    for (std::size_t i = 0; i < prints.size(); ++i) {
        // The page turns before the tenth card, not after the ninth, so a full last sheet is not
        // followed by a blank one.
        if (i > 0 && i % perSheet == 0) cairo_show_page(page.get());
        place(page.get(), prints[i].bytes, int(i % perSheet));
    }
    // Finishing writes out the rest of the PDF, so errors from that show up in the status below.
    cairo_surface_finish(pdf.get());
    for (const cairo_status_t status : {cairo_status(page.get()), cairo_surface_status(pdf.get())})
        if (status != CAIRO_STATUS_SUCCESS) fail("{}: {}", file.string(), cairo_status_to_string(status));
}

}  // namespace

void writePrints(const Path& folder, std::vector<Pack::Entry>& entries) {
    // The range points into the entries, which must not grow or shrink until the erase at the end.
    const auto prints =
        std::ranges::stable_partition(entries, [](const Pack::Entry& e) { return !e.name.starts_with(printPrefix); });
    const auto fileOf = [&](const Pack::Entry& print) { return folder / print.name.substr(printPrefix.size()); };
    const Path sheets = folder / "cards.pdf";

    const auto isThere = [&](const Pack::Entry& print) { return readFile(fileOf(print)) == print.bytes; };
    if (!std::filesystem::exists(sheets) || !std::ranges::all_of(prints, isThere)) {
        // The sheets come first, so that a bake that is cut short leaves the pictures missing and is done again.
        for (const Pack::Entry& print : prints) std::filesystem::remove_all(fileOf(print).parent_path());
        std::filesystem::create_directories(folder);
        writeSheets(sheets, prints);
        for (const Pack::Entry& print : prints)
            if (!replaceFile(fileOf(print), print.bytes)) fail("{} cannot be written", fileOf(print).string());
    }
    entries.erase(prints.begin(), prints.end());
}

}  // namespace rz::bake
