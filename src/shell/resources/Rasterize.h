#pragma once

#include <string_view>

#include "runtime/display/Pixels.h"

namespace shell {

/// A symbol's first frame, one pixel to a unit, from its origin to its lower right corner. For still art whose
/// children are only moved and scaled.
rt::Pixels rasterize(std::string_view symbol);

}  // namespace shell
