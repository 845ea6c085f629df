#pragma once

#include "desktop/Process.h"
#include "desktop/StageDevice.h"
#include "runtime/display/Scope.h"

namespace desktop {

/// "de_AT.UTF-8" gives "de". Only Chinese keeps a region, as "zh-CN" or "zh-TW". No language gives "en".
std::string LanguageOfLocale(std::string_view locale);

/// The services of the user's desktop: the locale, the browser, the Pictures folder and the file chooser.
class DesktopDevice final : public StageDevice {
public:
    /// Saved pictures are named after the app.
    DesktopDevice(std::string appName, std::function<rt::Renderer&()> renderer);

    void OpenLink(const std::string& webAddress) override;
    bool HasPhotoAlbum() const override;
    void AddToPhotoAlbum(const rt::Pixels& picture) override;
    void ShowSaveDialog(const std::string& png) override;
    void SetIdleMode(rt::IdleMode mode) override;

private:
    std::filesystem::path FreeName(const std::filesystem::path& folder) const;
    void AwaitChoice(const std::shared_ptr<Process>& chooser, const std::shared_ptr<const std::string>& png);

    std::string m_appName;
    rt::Scope m_scope;
};

}  // namespace desktop
