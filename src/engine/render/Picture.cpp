#include "engine/render/Picture.h"

#include <algorithm>
#include <bit>
#include <deque>
#include <mutex>
#include <span>

#include <GLES3/gl3.h>
#include <webp/decode.h>

#include "engine/content/Assets.h"
#include "engine/render/Graphics.h"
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

Image decode(const Bytes& png) {
    return (png.starts_with("RIFF") ? decodeWebp(png) : Image::decode(png)).value_or(Image({1, 1}));
}

/// What the levels of a baked picture will take in memory, from its header alone; nothing for one that it cannot tell.
std::size_t bytesOfLevels(const Bytes& png) {
    IVec2 size;
    const auto* data = reinterpret_cast<const std::uint8_t*>(png.data());
    const auto bigEndian = [&](int at) {
        return int(data[at]) << 24 | data[at + 1] << 16 | data[at + 2] << 8 | data[at + 3];
    };
    if (png.starts_with("RIFF") && !WebPGetInfo(data, png.size(), &size.x, &size.y)) return 0;
    if (png.starts_with("\x89PNG") && png.size() >= 24) size = {bigEndian(16), bigEndian(20)};
    return std::size_t(size.x) * std::size_t(size.y) * sizeof(Image::Pixel) * 4 / 3;
}

/// A scene loads many pictures that it shows later if at all, such as the hall's other rooms, and those decoded ahead
/// wait in memory until they are drawn. So their levels may take this much together; a picture loaded beyond it waits
/// in line, and is decoded ahead once pictures before it are uploaded, or when it is first drawn if that is sooner.
/// The start scene's 36 MB so still come ready to its first frame, which uploads the first while the last decode.
constexpr std::size_t aheadAtMost = 24 << 20;
std::mutex aheadMutex;
std::size_t heldAhead = 0;
std::deque<const Picture*> waitingAhead;

}  // namespace

Picture::Picture(const Bytes& baked) {
    auto data = fromBinary<PictureData>(baked);
    size_ = data.size;
    slice_ = data.slice;
    png_ = std::make_shared<const Bytes>(std::move(data.png));
    if (!Graphics::exists() || !graphics().drawsFrame) return;
    const std::size_t bytes = bytesOfLevels(*png_);
    // One that is larger than the room itself would never find it, and would hold up every picture behind it.
    if (bytes == 0 || bytes > aheadAtMost) return;
    ahead_ = bytes;
    std::lock_guard lock(aheadMutex);
    waitingAhead.push_back(this);
    decodeAheadWhileRoom();
}

Picture::Picture(Image image) : size_(image.size), image_(std::move(image)) {}

Picture::~Picture() {
    leaveAhead();
    if (texture_) glDeleteTextures(1, &texture_);
}

Image Picture::pixels() const { return png_ ? decode(*png_) : image_; }

void Picture::bind(Wrap wrap) const {
    if (!texture_) upload();
    glBindTexture(GL_TEXTURE_2D, texture_);
    if (std::exchange(wrap_, wrap) == wrap) return;
    for (const GLenum direction : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, direction, wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

Picture::Levels Picture::levelsOf(Image image, bool mipmapped) {
    Levels levels;
    for (Image::Pixel& p : image.pixels) {
        if (p.a == 255) continue;
        levels.opaque = false;
        for (std::uint8_t* channel : {&p.r, &p.g, &p.b}) *channel = (*channel * p.a + 127) / 255;
    }
    // A camera frame is replaced before smaller copies of it would pay. Blending two levels would double the cost
    // of every pixel on a software renderer. The smaller levels are made here rather than by the driver, which on a
    // software renderer first compiles its copying shaders: a third of a second at the start.
    const int count = mipmapped ? int(std::bit_width(unsigned(std::max(image.size.x, image.size.y)))) : 1;
    levels.images.reserve(count);
    levels.images.push_back(std::move(image));
    while (int(levels.images.size()) < count) levels.images.push_back(levels.images.back().halved());
    return levels;
}

void Picture::upload() const {
    // An opaque picture made in memory, such as a photo, goes up from where it is: a copy of a screenful would cost
    // milliseconds. Any other is premultiplied in a copy, which was made ahead if it was loaded for a drawn frame.
    const bool asItIs = !png_ && std::ranges::all_of(image_.pixels, [](Image::Pixel p) { return p.a == 255; });
    Soon<Levels> ahead = leaveAhead();
    Levels made;
    if (!asItIs) made = ahead ? ahead.take() : levelsOf(pixels(), bool(png_));
    const std::span<const Image> levels = asItIs ? std::span(&image_, 1) : std::span<const Image>(made.images);
    facts_ = {levels.front().size, asItIs || made.opaque};

    // Room for all levels is taken at once, so that no level's upload finds too little and copies what is there.
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexStorage2D(GL_TEXTURE_2D, int(levels.size()), GL_RGBA8, levels.front().size.x, levels.front().size.y);
    for (int level = 0; level < int(levels.size()); ++level)
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, levels[level].size.x, levels[level].size.y, GL_RGBA,
                        GL_UNSIGNED_BYTE, levels[level].pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels.size() > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void Picture::decodeAheadWhileRoom() {
    while (!waitingAhead.empty() && heldAhead + waitingAhead.front()->ahead_ <= aheadAtMost) {
        const Picture& next = *waitingAhead.front();
        waitingAhead.pop_front();
        heldAhead += next.ahead_;
        next.levels_ = Soon<Levels>([png = next.png_] { return levelsOf(decode(*png), true); });
    }
}

Soon<Picture::Levels> Picture::leaveAhead() const {
    std::lock_guard lock(aheadMutex);
    if (!ahead_) return {};
    if (std::erase(waitingAhead, this) == 0) heldAhead -= ahead_;
    ahead_ = 0;
    decodeAheadWhileRoom();
    return std::move(levels_);
}

PictureRef::PictureRef(const std::string& name) : shared_ptr(name.empty() ? nullptr : assets().get<Picture>(name)) {}

}  // namespace rz
