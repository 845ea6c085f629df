#pragma once

#include "runtime/system/Device.h"

namespace desktop {

/// Puts an alert of one or two buttons on top of the stage, until a button is clicked. It is drawn like any other
/// clip, because the window system's own message box halts the program and lacks most scripts' letters.
void ShowAlertDialog(rt::Alert alert);

}  // namespace desktop
