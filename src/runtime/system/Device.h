#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/system/Extensions.h"

namespace rt {

struct DeviceInfo {
    std::string os = "Linux";
    std::string version = "LNX 1,0,0";  ///< Three letters for the platform, a blank, the runtime's version.
    std::string language = "en";        ///< Such as "en" or "zh-CN".
    bool isNativeApp = true;            ///< The stage hears when the app is activated and deactivated.
};

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    std::function<void(int button)> onClose;  ///< May be empty.
};

enum class IdleMode { Normal, KeepAwake };

/// What the machine offers an app beyond the stage. No call waits for the user.
class Device {
public:
    virtual ~Device() = default;

    /// Draws the whole stage over black.
    virtual Pixels DrawStage(const Matrix& toPixels, int width, int height) = 0;
    virtual void ShowAlert(Alert alert) = 0;

    // A device that cannot do one of these does nothing.

    virtual void OpenLink(const std::string& /*webAddress*/) {}
    virtual void ShowStorePage(const std::string& /*appId*/) {}
    virtual bool HasPhotoAlbum() const { return false; }
    virtual void AddToPhotoAlbum(const Pixels&) {}
    /// Asks the user where to save a PNG file.
    virtual void ShowSaveDialog(const std::string& /*png*/) {}
    virtual void SetIdleMode(IdleMode) {}
    /// Touches are to arrive one by one, not as gestures.
    virtual void UseRawTouches() {}

    DeviceInfo info;
    Extensions extensions;
};

}  // namespace rt
