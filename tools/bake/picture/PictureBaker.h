/*
 * Declares two bakers, each working on the Job it is given.
 */
#pragma once

#include "bake/Job.h"

namespace rz::bake {

void bakePicture(Job& job);
void bakeProp(Job& job);

}  // namespace rz::bake
