#pragma once

#include "shell/Context.h"

namespace shell {

/// Keeps the last screenshot, and saves or shares it.
class ShareUtil : public PerRun<ShareUtil> {
public:
    /// Loads the watermark that suits the screen, and signs the app in with the social network of its language.
    void initialize(std::string_view smallWatermark = "shellWatermarkSmall",
                    std::string_view largeWatermark = "shellWatermarkLarge");

    /// Takes the picture, and stamps it if there is a watermark.
    void snap(rt::Pixels picture);
    void clear() { m_picture.reset(); }

    /// Into the photo album, or through a save dialog where there is none. False without a picture.
    bool saveLocal() const;
    /// A reduced copy, to WeChat on a device in simplified Chinese and to Facebook elsewhere.
    void share() const;
    /// A listener for the sharing service: shares after a login, and drops the picture when the user backs out.
    void onSharingEvent(const rt::Event& event);

private:
    std::optional<rt::Pixels> m_picture;
    std::optional<rt::Bitmap> m_watermark;
    bool m_facebookReady = false;
};

}  // namespace shell
