/*
 * Works out where the app's data and content lie, from environment variables first and from fixed
 * places otherwise.
 */
#include "desktop/Folders.h"

#include <cstdlib>

namespace fs = std::filesystem;

namespace desktop {
namespace {
fs::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}
}  // namespace

fs::path DataFolder(const std::string& app) {
    const fs::path named = FromEnvironment("XDG_DATA_HOME");
    return (named.is_absolute() ? named : FromEnvironment("HOME") / ".local/share") / app;
}

fs::path ContentFolder(const std::string& app, const char* variable) {
    const fs::path named = FromEnvironment(variable);
    // A program at /opt/x/bin/app has its content in /opt/x/share, since two steps up lead from
    // the file past its folder.
    return named.empty() ? fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / app : named;
}

}  // namespace desktop
