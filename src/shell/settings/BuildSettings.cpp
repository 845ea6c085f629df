/*
 * Gathers the constants set when the build is configured into one value; the debug port is not
 * among them and keeps its default.
 */
#include "shell/settings/BuildSettings.h"

namespace shell {

BuildSettings BuildSettings::ofThisBuild() {
    return {.server = RUMBLY_SERVER,
            .serverCN = RUMBLY_SERVER_CN,
            .adID = RUMBLY_AD_ID,
            .analyticsID = RUMBLY_ANALYTICS_ID,
            .facebookID = RUMBLY_FACEBOOK_ID,
            .weChatID = RUMBLY_WECHAT_ID,
            .weChatCaption = RUMBLY_WECHAT_CAPTION,
            .gamesSite = RUMBLY_GAMES_SITE,
            .appVersion = RUMBLY_VERSION};
}

}  // namespace shell
