#pragma once

#include <string>

#include "engine/routine/Future.h"

namespace rz {

/// The cloud game service's own question, drawn over whatever scene is showing. Leaving the scene answers no.
Future<bool> askToSignIn(const std::string& email);

}  // namespace rz
