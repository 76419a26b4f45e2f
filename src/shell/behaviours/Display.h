#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/PictureBox.h"

// Components that choose what their object shows, and in which turn it is drawn.
namespace rz {

/// Keeps the renderers of its object and below drawn just after or just before another, such as a `WorldCanvas`.
class RenderQueueModifier : public Component {
public:
    enum class RenderType { FRONT, BACK };

    Ref<Renderer> m_target;
    RenderType m_type = RenderType::FRONT;

private:
    void fixedUpdate() override;

    std::optional<int> _lastQueue;
};

/// Gives its renderer a drawing order, and a `RenderQueueModifier` that can take over from there.
class SetRenderQueue : public Component {
public:
    explicit SetRenderQueue(int renderQueue = 3000) : renderQueue_(renderQueue) {}

private:
    void start() override;

    int renderQueue_;
};

/// Switches a picture box between the picture it starts with and another.
class SelectASprite : public Component {
public:
    explicit SelectASprite(PictureRef on) : SpriteON(std::move(on)) {}

    PictureRef SpriteOFF, SpriteON;

    void F_Sprite_ON() { showIfSet(SpriteON); }
    void F_Sprite_OFF() { showIfSet(SpriteOFF); }

private:
    void start() override;
    void showIfSet(const PictureRef& picture);
};

/// Has its sprite or picture box show the picture of that name from an atlas, which is a folder of the content.
class SpriteDisplay : public Component {
public:
    SpriteDisplay(std::string atlas, std::string spriteName)
        : SpriteName(std::move(spriteName)), atlas_(std::move(atlas)) {}

    std::string SpriteName;

private:
    void start() override;

    std::string atlas_;
};

}  // namespace rz
