#pragma once

#include "game/screens/Advertisement.h"
#include "game/text/DMultiText.h"
#include "runtime/content/Library.h"

namespace game {

/// Lets content place captions and promotion slots.
inline void RegisterScreenClasses(rt::Library& library) {
    library.Register<DMultiText>("caption");
    library.Register<Advertisement>("promotionSlot");
}

}  // namespace game
