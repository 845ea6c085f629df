#pragma once

#include <string>

#include "runtime/display/Clip.h"

// The functions that the shell exports to a game, besides `i18n` and `kelapi`.

namespace shell {

constexpr const char* kPromotionType = "promotion";

/// Hides the clip until the promotion list has arrived. A click on it then opens the promotion window, or for any
/// other type asks for an interstitial. Calling it again only sets the visibility.
void sdk_manage(const rt::ClipRef& obj, const std::string& type = kPromotionType);

/// Asks for an interstitial. An empty id means the device's managed id.
void showAD(const std::string& id = "");
/// The same, through `kelapi`.
void showPopup(const std::string& id = "");
/// Shows the publisher's other games.
void promote(const std::string& id = "");
void trackView(const std::string& page);

}  // namespace shell
