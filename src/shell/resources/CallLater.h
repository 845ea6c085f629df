#pragma once

#include <functional>

namespace shell {

/// Runs the closure on the next frame event, in the order of asking. One queued by another runs in the same pass.
void callLater(std::function<void()> closure);

}  // namespace shell
