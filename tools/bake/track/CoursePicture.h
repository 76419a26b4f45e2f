#pragma once

#include "bake/track/Stage.h"
#include "engine/render/PictureData.h"

namespace rz::bake {

/// The finished stage as a bird sees it.
PictureData drawCourse(Stage& stage);

}  // namespace rz::bake
