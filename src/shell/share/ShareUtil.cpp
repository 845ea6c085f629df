/*
 * Holds one picture between snap and the calls that save, share or drop it. initialize loads the
 * watermark that snap stamps, and must precede it for the stamp to appear. The language decides
 * the network both in initialize and in share, so a switch to a language of the other network
 * needs initialize again before sharing.
 */
#include "shell/share/ShareUtil.h"

#include <utility>

#include "runtime/system/Files.h"
#include "shell/api/Locale.h"
#include "shell/debug/Trace.h"
#include "shell/resources/Rasterize.h"
#include "shell/settings/Screen.h"
#include "shell/settings/SystemUtil.h"
#include "shell/share/FacebookShare.h"

namespace shell {
namespace {
constexpr int kWidestSmallScreen = 769;
constexpr int kWatermarkInset = 5;
constexpr double kShareScale = 0.6;
constexpr int kTimelineScene = 1;
}  // namespace

void ShareUtil::initialize(std::string_view smallWatermark, std::string_view largeWatermark) {
    try {
        // A width of 769 still takes the small one, 770 the large.
        const bool isWide = Screen::getInstance().STAGE_WIDTH > kWidestSmallScreen;
        if (!m_watermark) m_watermark.emplace(rasterize(isWide ? largeWatermark : smallWatermark));
    } catch (const rt::ContentError&) {
        // Without a watermark the sign-in below still goes ahead, and snap leaves pictures
        // unstamped.
        debug("no watermark");
    }
    if (SystemUtil::isCN()) {
        device().extensions.weChat->RegisterApp(build().weChatID);
    } else if (!std::exchange(m_facebookReady, true)) {
        FacebookShare::getInstance().init();
    }
}

void ShareUtil::snap(rt::Pixels picture) {
    if (m_watermark) {
        // The lower left corner: on a picture 800 high, a watermark 60 high starts at y = 735.
        const rt::Vec2 corner(kWatermarkInset, picture.height - m_watermark->Height() - kWatermarkInset);
        m_watermark->Paint(picture, rt::Matrix::Translation(corner));
    }
    m_picture = std::move(picture);
}

bool ShareUtil::saveLocal() const {
    if (!m_picture) return false;
    if (device().HasPhotoAlbum()) {
        device().AddToPhotoAlbum(*m_picture);
        device().ShowAlert({i18n("提示"), i18n("已经将照片保存到您的相册"), {"OK"}});
    } else {
        device().ShowSaveDialog(m_picture->EncodePng());
    }
    return true;
}

void ShareUtil::share() const {
    if (!m_picture) return;
    // 480x800 becomes 288x480; fractions of a pixel are cut off.
    rt::Pixels reduced(static_cast<int>(m_picture->width * kShareScale),
                       static_cast<int>(m_picture->height * kShareScale), 0xff000000);
    rt::Bitmap(*m_picture).Paint(reduced, rt::Matrix::Scale(kShareScale, kShareScale));

    if (SystemUtil::isCN()) {
        const auto file = storageDirectory() / "temp.png";
        rt::WriteFileAtomically(file, reduced.EncodePng());
        device().extensions.weChat->SendImage(file, build().weChatCaption, kTimelineScene);
    } else {
        FacebookShare::getInstance().postPhotoFacebook(i18n("免费手机游戏尽在" + build().gamesSite), reduced, [] {});
    }
}

void ShareUtil::onSharingEvent(const rt::Event& event) {
    using namespace rt::social_event;
    if (event.type == kLoggedIn) share();
    // After this saveLocal returns false and share does nothing until the next snap.
    for (const auto type : {kDialogCancelled, kDialogFailed, kLoginCancelled, kLoginFailed, kRequestFailed}) {
        if (event.type == type) clear();
    }
}

}  // namespace shell
