#include "bake/table/TableBaker.h"

#include "engine/core/Text.h"

namespace rz::bake {

void bakeTable(Job& job) { job.emit(job.source, Json::parse(job.read(job.source)).dump()); }

void bakeFont(Job& job) { job.emit(job.source, job.read(std::string(trimmed(job.read(job.source))))); }

void bakePage(Job& job) { job.emit(job.source, job.read(job.source)); }

}  // namespace rz::bake
