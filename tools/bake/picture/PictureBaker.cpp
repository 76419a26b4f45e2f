/*
 * Bakes pictures by drawing an SVG, either read from the job's source or made from its name.
 */
#include "bake/picture/PictureBaker.h"

#include "bake/picture/Props.h"
#include "bake/picture/Svg.h"

namespace rz::bake {

void bakePicture(Job& job) { job.emit(job.name + ".picture", toBinary(drawSvg(job, job.read(job.source)))); }

void bakeProp(Job& job) { job.emit(job.name + ".picture", toBinary(drawSvg(job, propSvg(job, job.name)))); }

}  // namespace rz::bake
