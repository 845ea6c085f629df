/*
 * Fills the table through which a game calls the shell by name, and runs those calls. `setup`
 * wraps plain procedures so that they fit the table and return an empty value; arguments are read
 * by position. A click on a managed clip goes back through the table, so an entry replaced there
 * also changes what the click does.
 */
#include "shell/api/KELAPI.h"

#include <fmt/core.h>

#include "shell/ads/AdManagers.h"
#include "shell/api/Globals.h"
#include "shell/api/NameUtil.h"
#include "shell/debug/Trace.h"
#include "shell/entry/AppFrameBase.h"
#include "shell/joypad/VirtualCrossController.h"
#include "shell/promotion/Managed.h"
#include "shell/share/ShareUtil.h"

namespace shell {
namespace {

using Arguments = KELAPI::Arguments;

/// An argument that is left out, or is of another type, takes the fallback.
template <class T>
T argument(const Arguments& arguments, std::size_t index, T fallback = {}) {
    // Nothing is converted: the text "1" where a bool is wanted gives the fallback, false.
    const T* given = index < arguments.size() ? std::get_if<T>(&arguments[index]) : nullptr;
    return given ? *given : fallback;
}

void addProcedure(const std::string& name, void (*procedure)(const Arguments&)) {
    kelapi().addMethod(name, [procedure](const Arguments& arguments) {
        procedure(arguments);
        return KELAPI::Value();
    });
}

void manageAndTrace(const Arguments& arguments) {
    const auto clip = argument<rt::ClipRef>(arguments, 0);
    if (!clip) throw std::invalid_argument("sdk_manage needs a clip");
    const auto type = argument<std::string>(arguments, 1, kPromotionType);
    debug(fmt::format("sdk_manage({0},{1})", NameUtil::displayObjectToString(*clip), type));
    // Only a clip that `add` accepts gets a listener. Otherwise repeated calls would stack
    // listeners, and one click would ask several times.
    if (!Managed::getInstance().add(clip)) return;
    // Name and type are captured as copies, because the listener outlives this call.
    Managed::getInstance().scope().On(clip, rt::event::kClick, [name = clip->Name(), type] {
        debug(fmt::format("managed obj({0}, clicked:type:{1})", name, type));
        kelapi().call(type == kPromotionType ? "promote" : "showAD");
    });
}

}  // namespace

KELAPI::Value KELAPI::call(const std::string& name, const Arguments& arguments) const {
    // This is a copy, so a function may replace its own entry while it runs.
    const Method method = get(name);
    if (!method) throw std::invalid_argument("kelapi has no function \"" + name + "\"");
    return method(arguments);
}

void SDKAPI::setup() {
    addProcedure("set_useVideoAD", [](const Arguments& arguments) {
        if (argument<bool>(arguments, 0)) AdManagers::getInstance().preferVideo();
    });
    addProcedure("showAD", [](const Arguments& arguments) { showAD(argument<std::string>(arguments, 0)); });
    addProcedure("promote", [](const Arguments&) { promote(); });
    addProcedure("sdk_manage", manageAndTrace);
    addProcedure("saveToLocal", [](const Arguments&) {
        ShareUtil::getInstance().snap(AppFrameBase::screenshot());
        ShareUtil::getInstance().saveLocal();
    });
    addProcedure("set_joypad", [](const Arguments& arguments) {
        argument<bool>(arguments, 0) ? VirtualCrossController::enable() : VirtualCrossController::disable();
    });
    // This must follow "sdk_manage": the alias copies the function found now, and would be empty
    // if added earlier.
    kelapi().addMethod("manage", "sdk_manage");
}

}  // namespace shell
