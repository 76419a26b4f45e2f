#pragma once

#include <memory>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/routine/Workers.h"

namespace rz {

/// A texture. A baked one that is loaded for a frame that is drawn is decoded on a worker from that moment, so that
/// the frame which first draws it finds its pixels ready. It is uploaded only then, so a game that draws nothing
/// needs no graphics.
/// Texture coordinates run from (0, 0) at the top left to (1, 1).
class Picture final : public Texture {
public:
    static constexpr std::string_view ending = ".picture";

    explicit Picture(const Bytes& baked);
    /// One unit a pixel: for downloads, screen grabs and camera frames.
    explicit Picture(Image image);
    Picture(const Picture&) = delete;
    ~Picture() override;

    Vec2 size() const { return size_; }
    float slice() const { return slice_; }
    /// Decodes again on every call; for code that works on the pixels.
    Image pixels() const;

    enum class Wrap { Clamp, Repeat };
    /// Binds the texture, whose alpha is premultiplied.
    void bind(Wrap wrap = Wrap::Clamp) const;
    Facts bindForPainting() const override {
        bind();
        return facts_;
    }

private:
    /// What is uploaded: every level from the largest down, alpha premultiplied.
    struct Levels {
        std::vector<Image> images;
        bool opaque = true;
    };
    static Levels levelsOf(Image image, bool mipmapped);
    void upload() const;
    /// Begins the levels of the pictures first in line, as many as there is room for. The caller holds the lock.
    static void decodeAheadWhileRoom();
    /// Leaves the line, or the pictures decoded ahead and so makes room; gives its levels if they were begun.
    Soon<Levels> leaveAhead() const;

    Vec2 size_;
    float slice_ = 0;
    std::shared_ptr<const Bytes> png_;
    Image image_;
    mutable Soon<Levels> levels_;
    /// What its levels take, while they are decoded ahead or wait in line for it.
    mutable std::size_t ahead_ = 0;
    mutable unsigned texture_ = 0;
    mutable Wrap wrap_ = Wrap::Clamp;
    mutable Facts facts_;
};

/// A shared picture, or none. Wherever one is asked for, its name will do: `sprite.picture = "prop/star"`.
class PictureRef : public std::shared_ptr<const Picture> {
public:
    PictureRef() = default;
    /// An empty name gives no picture.
    PictureRef(const std::string& name);
    PictureRef(const char* name) : PictureRef(std::string(name)) {}
    explicit PictureRef(Image image) : shared_ptr(std::make_shared<Picture>(std::move(image))) {}
};

}  // namespace rz
