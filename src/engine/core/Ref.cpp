/*
 * Throws the one error that dereferencing an empty `Ref` of any type ends in.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

namespace rz {

void throwEmptyRef() { throw std::logic_error("used a Ref that was never set or whose target is gone"); }

}  // namespace rz
