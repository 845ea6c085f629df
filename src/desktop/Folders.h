#pragma once

#include <filesystem>
#include <string>

namespace desktop {

/// `$XDG_DATA_HOME/<app>`, or `~/.local/share/<app>`.
std::filesystem::path DataFolder(const std::string& app);

/// The folder that the variable names if it is set; otherwise `../share/<app>` from the program.
std::filesystem::path ContentFolder(const std::string& app, const char* variable);

}  // namespace desktop
