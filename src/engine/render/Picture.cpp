#include "engine/render/Picture.h"

#include <bit>

#include <GLES3/gl3.h>
#include <webp/decode.h>

#include "engine/content/Assets.h"
#include "engine/render/PictureData.h"

namespace rz {
namespace {

std::optional<Image> decodeWebp(const Bytes& bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    IVec2 size;
    if (!WebPGetInfo(data, bytes.size(), &size.x, &size.y)) return std::nullopt;
    Image image(size);
    const int stride = size.x * int(sizeof(Image::Pixel));
    if (!WebPDecodeRGBAInto(data, bytes.size(), &image.pixels[0].r, std::size_t(stride) * size.y, stride))
        return std::nullopt;
    return image;
}

}  // namespace

Picture::Picture(const Bytes& baked) {
    auto data = fromBinary<PictureData>(baked);
    size_ = data.size;
    slice_ = data.slice;
    png_ = std::move(data.png);
}

Picture::Picture(Image image) : size_(image.size), image_(std::move(image)) {}

Picture::~Picture() {
    if (texture_) glDeleteTextures(1, &texture_);
}

Image Picture::pixels() const {
    if (png_.empty()) return image_;
    return (png_.starts_with("RIFF") ? decodeWebp(png_) : Image::decode(png_)).value_or(Image({1, 1}));
}

void Picture::bind(Wrap wrap) const {
    if (!texture_) upload();
    glBindTexture(GL_TEXTURE_2D, texture_);
    if (std::exchange(wrap_, wrap) == wrap) return;
    for (const GLenum direction : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, direction, wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Picture::upload() const {
    // An opaque picture made in memory, such as a photo, goes up from where it is: a copy of a screenful would cost
    // milliseconds. Any other is premultiplied in a copy.
    const bool asItIs = png_.empty() && std::ranges::all_of(image_.pixels, [](Image::Pixel p) { return p.a == 255; });
    Image image = asItIs ? Image() : pixels();
    const Image& source = asItIs ? image_ : image;
    facts_ = {source.size, true};
    for (Image::Pixel& p : image.pixels) {
        if (p.a == 255) continue;
        facts_.opaque = false;
        for (std::uint8_t* channel : {&p.r, &p.g, &p.b}) *channel = (*channel * p.a + 127) / 255;
    }

    // A camera frame is replaced before smaller copies of it would pay. Blending two levels would double the cost
    // of every pixel on a software renderer. The smaller levels are made here rather than by the driver, which on a
    // software renderer first compiles its copying shaders: a third of a second at the start. Room for all levels
    // is taken at once, so that no level's upload finds too little and copies what is there.
    const bool mipmapped = !png_.empty();
    const int levels = mipmapped ? int(std::bit_width(unsigned(std::max(source.size.x, source.size.y)))) : 1;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, source.size.x, source.size.y);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, source.size.x, source.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    source.pixels.data());
    for (int level = 1; level < levels; ++level) {
        image = image.halved();
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, image.size.x, image.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

PictureRef::PictureRef(const std::string& name) : shared_ptr(name.empty() ? nullptr : assets().get<Picture>(name)) {}

}  // namespace rz
