#pragma once

#include "engine/render/Particles.h"

namespace rz::castle::hall {

/// A hidden emitter in front of the figures.
Particles& addEffect(Node& parent, std::string name, Vec2 place, ParticleStyle style);
/// Hides and shows it, which plays it again.
void replay(const Component& effect);

ParticleStyle starBurst();
ParticleStyle hearts();
ParticleStyle darkSmoke();

}  // namespace rz::castle::hall
