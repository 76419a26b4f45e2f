#pragma once

#include "bake/model/Description.h"
#include "engine/render/ModelData.h"
#include "engine/render/PictureData.h"

namespace rz::bake {

struct Portrait {
    Vec2 size{256};     ///< in interface units
    float density = 2;  ///< pixels a unit
    /// Degrees from straight ahead. Positive values turn the model to the picture's right and look down on it.
    float yaw = 0, pitch = 8;
    std::string clip;
    float time = 0;  ///< within the clip, from 0 to 1
    Names looks;     ///< chosen over the clip's: "eyes:happy"
    /// The joint that fills the picture, with all it carries; the rest is left out. By default the whole model.
    std::string focus;
    float margin = 0.02f;  ///< of the picture, on each side
    RZ_FIELDS(size, density, yaw, pitch, clip, time, looks, focus, margin)
};

/// Draws a model by the toon rule on a clear ground, without textures. It needs no graphics driver, and gives the
/// same pixels on every machine.
PictureData drawPortrait(const ModelData& model, const Portrait& portrait);

}  // namespace rz::bake
