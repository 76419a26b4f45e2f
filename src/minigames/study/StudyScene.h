/*
 * Declares the single call that builds the study scene into a given node.
 */
#pragma once

#include "engine/scene/Node.h"

namespace rz::study {

void buildStudyScene(Node& scene);

}  // namespace rz::study
