/*
 * Draws an SVG document into a PNG with librsvg, after making it self-contained. The document is
 * parsed, and what its <use> elements name is copied into a <defs> element as symbols, which may
 * bring in further documents by recursion. The finished tree is written back to text and drawn at
 * a pixel size worked out from its viewBox. Size and slice are returned in the document's units,
 * not in pixels.
 */
#include "bake/picture/Svg.h"

#include <sstream>

#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include "bake/picture/Props.h"
#include "engine/core/Text.h"

namespace rz::bake {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

constexpr float backdropWidth = 900;
constexpr int deepestInclusion = 8;

pugi::xml_document parse(const std::string& svg) {
    pugi::xml_document document;
    if (const auto result = document.load_string(svg.c_str()); !result)
        fail("line {}: {}", 1 + std::count(svg.begin(), svg.begin() + result.offset, '\n'), result.description());
    return document;
}

Vec2 sizeOf(pugi::xml_node svg) {
    Vec2 origin, size;
    // The origin is read just to get past it: "0 0 128 64" gives a size of 128 by 64.
    std::istringstream(svg.attribute("viewBox").value()) >> origin.x >> origin.y >> size.x >> size.y;
    if (size.x <= 0 || size.y <= 0) fail("the <svg> element needs a viewBox");
    return size;
}

std::string bakedPictureSvg(Job& job, const std::string& source, const std::string& name) {
    const auto& entries = job.entriesOf(source);
    const auto entry = std::ranges::find(entries, name + ".picture", &Pack::Entry::name);
    if (entry == entries.end()) fail("{} makes no picture \"{}\"", source, name);
    const auto picture = fromBinary<PictureData>(entry->bytes);
    const Owned<void> base64(g_base64_encode(reinterpret_cast<const guchar*>(picture.png.data()), picture.png.size()),
                             g_free);
    // The image is as large as the picture's size in units, whatever its pixel count, so a denser
    // PNG is scaled to fit.
    return fmt::format(
        R"(<svg viewBox="0 0 {0} {1}"><image width="{0}" height="{1}" href="data:image/png;base64,{2}"/></svg>)",
        picture.size.x, picture.size.y, static_cast<const char*>(base64.get()));
}

std::string includedSvg(Job& job, const std::string& reference) {
    if (reference.starts_with("prop/")) return propSvg(job, reference);
    if (const auto parts = split(reference, '#'); parts.size() == 2) return bakedPictureSvg(job, parts[0], parts[1]);
    return job.read(reference + ".svg");
}

/// Makes a document's ids its own, so that it can stand inside another.
std::string withIdsUnder(const std::string& prefix, std::string svg) {
    // Ids and the references to them must change alike: under "prop.tulip", id="a" becomes
    // id="prop.tulip-a" and url(#a) becomes url(#prop.tulip-a). The blank before id keeps
    // attributes such as data-id as they are.
    for (const std::string mark : {" id=\"", "url(#", "href=\"#"}) svg = replaced(svg, mark, mark + prefix + "-");
    return svg;
}

/// Copies each document that a <use> names into `symbols` once, and points the <use> at the copy.
void resolveUses(Job& job, pugi::xml_node within, pugi::xml_node symbols, int depth) {
    if (depth > deepestInclusion) fail("pictures include each other in a circle");
    // The nodes are gathered before the loop adds symbols, so a <use> inside a new symbol is left
    // to the recursive call. An href that starts with # already points into the document and
    // stays.
    for (const pugi::xpath_node& found : within.select_nodes(".//use[@href and not(starts-with(@href, '#'))]")) {
        pugi::xml_node use = found.node();
        const std::string reference = use.attribute("href").value();
        const std::string id = replaced(replaced(reference, "/", "."), "#", ".");

        pugi::xml_node symbol = symbols.find_child_by_attribute("id", id.c_str());
        if (!symbol) {
            symbol = symbols.append_copy(parse(withIdsUnder(id, includedSvg(job, reference))).document_element());
            symbol.set_name("symbol");
            symbol.append_attribute("id") = id.c_str();
            resolveUses(job, symbol, symbols, depth + 1);
        }
        const Vec2 size = sizeOf(symbol);
        // A missing height follows from the width and the symbol's shape: a viewBox of 128 by 64
        // used at width 50 gets height 25.
        const float width = use.attribute("width").as_float(size.x);
        if (!use.attribute("width")) use.append_attribute("width") = width;
        if (!use.attribute("height")) use.append_attribute("height") = width * size.y / size.x;
        use.attribute("href") = ("#" + id).c_str();
    }
}

Bytes drawPng(const std::string& svg, IVec2 pixels) {
    GError* error = nullptr;
    const Owned<void> handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                             g_object_unref);
    const Owned<cairo_surface_t> surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.x, pixels.y),
                                         cairo_surface_destroy);
    const Owned<cairo_t> cairo(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle whole{0, 0, double(pixels.x), double(pixels.y)};
    // Both calls report through the same error, and a null handle skips the drawing, so the
    // message is that of the step that failed.
    if (!handle || !rsvg_handle_render_document(RSVG_HANDLE(handle.get()), cairo.get(), &whole, &error))
        fail("{}", Owned<GError>(error, g_error_free)->message);

    Bytes png;
    // Cairo hands over the PNG in pieces, which must be joined in order. Without captures, the
    // lambda can serve as a C callback.
    const auto append = [](void* to, const unsigned char* data, unsigned length) {
        static_cast<Bytes*>(to)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surface.get(), append, &png);
    return png;
}

void offerTypeface(const Path& content) {
    const Path file = content / trimmed(readFile(content / "ui/fredoka.font").value_or(""));
    FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(file.c_str()));
}

}  // namespace

PictureData drawSvg(Job& job, const std::string& svg) {
    // Fontconfig's current configuration belongs to the whole process, so one call is enough;
    // drawings on other threads wait here until it is done.
    static std::once_flag typefaceOffered;
    std::call_once(typefaceOffered, offerTypeface, job.contentFolder());

    pugi::xml_document document = parse(svg);
    pugi::xml_node root = document.document_element();
    const Vec2 size = sizeOf(root);
    resolveUses(job, root, root.prepend_child("defs"), 0);
    // The pixel size is rounded, and the picture must still reach its edges.
    if (!root.attribute("preserveAspectRatio")) root.append_attribute("preserveAspectRatio") = "none";
    if (!root.attribute("xmlns:xlink")) root.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";

    // A 900 by 500 picture gets one pixel a unit by default, while one of 300 by 200 gets two and
    // is drawn at 600 by 400.
    const float density = root.attribute("data-density").as_float(std::max(size.x, size.y) >= backdropWidth ? 1 : 2);
    std::ostringstream whole;
    document.save(whole, "", pugi::format_raw);
    return {size, root.attribute("data-slice").as_float(), drawPng(whole.str(), glm::round(size * density))};
}

}  // namespace rz::bake
