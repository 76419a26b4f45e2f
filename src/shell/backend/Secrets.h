#pragma once

#include "engine/net/Form.h"

namespace rz::backend {

/// A reply as one line that is safe to log. The values of secret fields are masked, also in a text that is not JSON,
/// and so is any echo of the secrets that were `sent`.
std::string withoutSecrets(std::string reply, const Form& sent = {});

}  // namespace rz::backend
