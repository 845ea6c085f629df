/*
 * Keeps the platform, version, language and activity of the app in one SystemState, filled from
 * the device. Stage events flip isActive, and calls handed over while the app is inactive wait in
 * a list until it is activated.
 */
#include "shell/settings/SystemUtil.h"

#include <utility>

#include "runtime/display/Scope.h"
#include "shell/Context.h"
#include "shell/text/StringUtil.h"

namespace shell {
namespace {

struct SystemState : PerRun<SystemState> {
    SystemState() {
        const rt::DeviceInfo& info = device().info;
        // A version of "WIN 11,2" gives "WIN" and "11,2". The min keeps substr from throwing on
        // text shorter than four characters.
        platform = info.version.substr(0, 3);
        version = info.version.substr(std::min<std::size_t>(4, info.version.size()));
        language = toLower(info.language);
        isNative = info.isNativeApp;
        // Without the listeners isActive stays true, so calls run at once.
        if (!isNative) return;
        scope.On(rt::GetStage(), rt::event::kDeactivate, [this] { isActive = false; });
        scope.On(rt::GetStage(), rt::event::kActivate, [this] {
            // Set first, so that a waiting call that hands over another has it run at once. The
            // exchange empties the list before the calls, so each runs once.
            isActive = true;
            for (const auto& call : std::exchange(waitingCalls, {})) call();
        });
    }

    std::string platform, version, language;
    bool isNative = false;
    bool isActive = true;
    std::vector<std::function<void()>> waitingCalls;
    rt::Scope scope;
};

SystemState& state() { return SystemState::getInstance(); }

}  // namespace

void SystemUtil::initialize() { state(); }

void SystemUtil::executeWhenApplicationIsActive(std::function<void()> call) {
    if (state().isActive) return call();
    state().waitingCalls.push_back(std::move(call));
}

bool SystemUtil::isApplicationActive() { return state().isActive; }
bool SystemUtil::isNativeApplication() { return state().isNative; }
const std::string& SystemUtil::platform() { return state().platform; }
const std::string& SystemUtil::version() { return state().version; }
bool SystemUtil::isDesktop() { return platform() == "WIN" || platform() == "MAC" || platform() == "LNX"; }
bool SystemUtil::isWindows() { return toLower(device().info.os).find("win") != std::string::npos; }

bool SystemUtil::supportsRelaxedTargetClearRequirement() {
    // strtol stops at the first non-digit: "15,0" gives 15 and passes, "14,9" gives 14 and fails.
    // A version without digits fails too.
    const std::size_t digits = version().find_first_of("0123456789");
    return digits != std::string::npos && std::strtol(version().c_str() + digits, nullptr, 10) >= 15;
}

const std::string& SystemUtil::language() { return state().language; }
void SystemUtil::setLanguage(std::string_view code) { state().language = toLower(code); }

}  // namespace shell
