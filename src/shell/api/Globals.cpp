/*
 * Offers free functions that pass each request on to the shell object in charge of it.
 */
#include "shell/api/Globals.h"

#include "shell/ads/AdManagers.h"
#include "shell/api/KELAPI.h"
#include "shell/promotion/Managed.h"
#include "shell/statistics/Tracker.h"

namespace shell {

void sdk_manage(const rt::ClipRef& obj, const std::string& type) {
    Managed& managed = Managed::getInstance();
    // An object that add turns down gets no click listener. The type is copied into the listener,
    // which outlives this call.
    if (managed.add(obj))
        managed.scope().On(obj, rt::event::kClick, [type] { type == kPromotionType ? promote() : showAD(); });
}

void showAD(const std::string& id) { AdManagers::getInstance().show(id); }
void showPopup(const std::string& id) { kelapi().call("showAD", {id}); }
void promote(const std::string&) { AdManagers::getInstance().moregames(); }
void trackView(const std::string& page) { Tracker::getInstance().trackView(page); }

}  // namespace shell
