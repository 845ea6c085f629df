#pragma once

#include "runtime/display/Clip.h"

namespace shell {

struct NameUtil {
    /// The clip's ancestors and itself, joined by dots, without the stage and the stage's own child. Each goes by
    /// the text attached to it as "id", or else by its instance name.
    static std::string displayObjectToString(rt::Clip& clip);
};

}  // namespace shell
