#pragma once

#include <string>

namespace desktop {

/// The window system's own message box with one button, for when there is no stage to draw on. Waits until it is
/// closed; without a display it shows nothing and returns at once.
void ShowMessageBox(const std::string& title, const std::string& message);

}  // namespace desktop
