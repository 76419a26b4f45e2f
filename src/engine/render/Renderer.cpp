/*
 * Keeps the list that renderers join when constructed and leave when destroyed.
 */
#include "engine/render/Renderer.h"

namespace rz {
namespace {
std::vector<Renderer*> renderers;
}

Renderer::Renderer() { renderers.push_back(this); }
Renderer::~Renderer() { std::erase(renderers, this); }
const std::vector<Renderer*>& Renderer::all() { return renderers; }

}  // namespace rz
