/*
 * Answers the runtime's requests with what the desktop offers: environment variables, SDL, and
 * file choosers that run as programs of their own. The constructor fills in the language and the
 * system's name once. Pictures reach the disk through Save, whether they come from the album, a
 * chooser or the fallback alert. A chooser is polled by a timer, so the stage keeps running while
 * the user picks a file.
 */
#include "desktop/DesktopDevice.h"

#include <SDL.h>
#include <fmt/core.h>
#include <sys/utsname.h>

#include "runtime/content/Source.h"
#include "runtime/system/Files.h"
#include "runtime/system/Http.h"
#include "runtime/system/Log.h"

namespace fs = std::filesystem;

namespace desktop {
namespace {

constexpr double kChooserPollMs = 100;

/// The first of the variables that has a value.
std::string FirstSet(std::initializer_list<const char*> variables) {
    for (const char* variable : variables) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return "";
}

fs::path Home() { return FirstSet({"HOME"}); }

/// The folder has a name in the user's language, which `user-dirs.dirs` tells.
fs::path PicturesFolder() {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"", kHome = "$HOME/";
    const fs::path named = FirstSet({"XDG_CONFIG_HOME"});
    const auto text = rt::ReadFile((named.empty() ? Home() / ".config" : named) / "user-dirs.dirs");
    for (const std::string& line : rt::Split(text.value_or(""), '\n')) {
        if (!line.starts_with(kKey)) continue;
        // The path ends at the last quote of the line. With a home of /home/u, the value
        // $HOME/Bilder gives /home/u/Bilder; a value without that prefix is taken as it stands.
        const std::string value = line.substr(kKey.size(), line.rfind('"') - kKey.size());
        return value.starts_with(kHome) ? Home() / value.substr(kHome.size()) : fs::path(value);
    }
    return Home() / "Pictures";
}

// A std::exception from the write is logged here and does not reach the caller.
void Save(const fs::path& file, const std::string& png) {
    try {
        rt::WriteFileAtomically(file, png);
    } catch (const std::exception& error) {
        rt::Log(fmt::format("Cannot save {}: {}", file.string(), error.what()));
    }
}

}  // namespace

std::string LanguageOfLocale(std::string_view locale) {
    // Encoding and modifier are cut off first, then the region: zh_HK.UTF-8 becomes zh_HK and
    // gives "zh-TW", while zh_SG gives "zh-CN".
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    const std::string_view language = name.substr(0, name.find('_'));
    if (language == "zh") return name == "zh_TW" || name == "zh_HK" || name == "zh_MO" ? "zh-TW" : "zh-CN";
    return language.empty() || language == "C" || language == "POSIX" ? "en" : std::string(language);
}

DesktopDevice::DesktopDevice(std::string appName, std::function<rt::Renderer&()> renderer)
    : StageDevice(std::move(renderer)), m_appName(std::move(appName)) {
    // LC_ALL overrides LC_MESSAGES, which overrides LANG, as in POSIX. An empty one is passed
    // over.
    info.language = LanguageOfLocale(FirstSet({"LC_ALL", "LC_MESSAGES", "LANG"}));
    // The plus signs turn the char arrays into pointers, which are formatted as C strings.
    if (utsname system; uname(&system) == 0) info.os = fmt::format("{} {}", +system.sysname, +system.release);
}

void DesktopDevice::OpenLink(const std::string& webAddress) {
    if (rt::IsWebAddress(webAddress) && SDL_OpenURL(webAddress.c_str()) != 0)
        rt::Log(fmt::format("Cannot open the browser: {}", SDL_GetError()));
}

bool DesktopDevice::HasPhotoAlbum() const {
    std::error_code ignored;
    return fs::is_directory(PicturesFolder(), ignored);
}

void DesktopDevice::AddToPhotoAlbum(const rt::Pixels& picture) {
    Save(FreeName(PicturesFolder()), picture.EncodePng());
}

void DesktopDevice::ShowSaveDialog(const std::string& png) {
    std::shared_ptr<Process> chooser = Process::Start({"zenity", "--file-selection", "--save", "--confirm-overwrite"});
    if (!chooser) chooser = Process::Start({"kdialog", "--getsavefilename"});
    if (chooser) return AwaitChoice(chooser, std::make_shared<const std::string>(png));

    // With no file chooser installed, there is one place to offer.
    const fs::path file = FreeName(Home());
    ShowAlert({"Save the picture?", file.string(), {"Save", "Cancel"}, [file, png](int button) {
                   if (button == 0) Save(file, png);
               }});
}

void DesktopDevice::AwaitChoice(const std::shared_ptr<Process>& chooser,
                                const std::shared_ptr<const std::string>& png) {
    // Each wait sets up the next until the program has ended. The lambda shares ownership of the
    // chooser and the picture, which keeps both alive between polls. A cancelled chooser ends with
    // an error code, so Poll gives an empty text and nothing is saved.
    m_scope.After(kChooserPollMs, [this, chooser, png] {
        const auto printed = chooser->Poll();
        if (!printed) return AwaitChoice(chooser, png);
        if (!printed->empty()) Save(printed->substr(0, printed->find('\n')), *png);
    });
}

void DesktopDevice::SetIdleMode(rt::IdleMode mode) {
    mode == rt::IdleMode::Normal ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

fs::path DesktopDevice::FreeName(const fs::path& folder) const {
    std::error_code ignored;
    for (int n = 1;; ++n) {
        fs::path file = folder / fmt::format("{}-{}.png", m_appName, n);
        if (!fs::exists(file, ignored)) return file;
    }
}

}  // namespace desktop
