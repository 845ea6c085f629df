#pragma once

#include <functional>
#include <string>

namespace shell {

/// The platform, the language, and whether the app is active. Every function initialises first.
class SystemUtil {
public:
    SystemUtil() = delete;

    static void initialize();

    /// Runs the call now, or when the app is next activated.
    static void executeWhenApplicationIsActive(std::function<void()> call);
    static bool isApplicationActive();
    static bool isNativeApplication();

    /// Three letters: "AND", "IOS", "WIN", "MAC" or "LNX".
    static const std::string& platform();
    static const std::string& version();
    static bool isDesktop();
    /// Goes by the operating system's own name.
    static bool isWindows();
    static bool supportsRelaxedTargetClearRequirement();

    /// In lower case.
    static const std::string& language();
    static void setLanguage(std::string_view code);
    static bool isCN() { return language() == "zh-cn"; }
};

}  // namespace shell
