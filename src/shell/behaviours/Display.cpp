/*
 * Sets pictures and drawing orders when components start, and afterwards keeps the order of a
 * whole subtree next to that of a target renderer.
 */
#include "shell/behaviours/Display.h"

#include "engine/render/Sprite.h"

namespace rz {

void RenderQueueModifier::fixedUpdate() {
    if (!m_target) return;
    const int queue = m_target->order + (m_type == RenderType::FRONT ? 1 : -1);
    // The subtree is searched only when the order changes, and the first time, as the optional
    // starts empty. A renderer added later waits for the next change.
    if (std::exchange(_lastQueue, queue) == queue) return;
    for (Renderer* renderer : node().findAllBelow<Renderer>()) renderer->order = queue;
}

void SetRenderQueue::start() {
    node().get<Renderer>().order = renderQueue_;
    // It has no target yet, so the order set above stands until one is given.
    node().add<RenderQueueModifier>();
}

void SelectASprite::start() {
    // An off picture assigned before the start is kept.
    if (!SpriteOFF) SpriteOFF = node().get<PictureBox>().picture;
}

void SelectASprite::showIfSet(const PictureRef& picture) {
    if (picture) node().get<PictureBox>().picture = picture;
}

void SpriteDisplay::start() {
    Sprite* sprite = node().tryGet<Sprite>();
    (sprite ? sprite->picture : node().get<PictureBox>().picture) = atlas_ + "/" + SpriteName;
}

}  // namespace rz
