#pragma once

#include <functional>

#include "runtime/content/Params.h"

namespace rt {

/// Maps the share of a tween's time to the share of its way. The swinging ones end where they began.
using Easing = std::function<double(double)>;

/// Takes the easing named among the words; without one, a gentle start and end.
Easing TakeEasing(Params& params);

}  // namespace rt
