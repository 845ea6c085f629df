/*
 * Shows SDL's simple message box; the null parent means it needs no window.
 */
#include "desktop/MessageBox.h"

#include <SDL.h>

namespace desktop {

void ShowMessageBox(const std::string& title, const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), nullptr);
}

}  // namespace desktop
