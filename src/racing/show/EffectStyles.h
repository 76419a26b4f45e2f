#pragma once

#include "engine/render/ParticleCloud.h"

// The particles of a race, at the size of a toy car.
namespace rz::racing::effects {

ParticleStyle flame();
ParticleStyle smoke();
ParticleStyle mud();
ParticleStyle dust();
ParticleStyle stardust();
ParticleStyle cloud();

// These come in bursts only.
ParticleStyle sparks();
ParticleStyle stars();
ParticleStyle bang();

}  // namespace rz::racing::effects
