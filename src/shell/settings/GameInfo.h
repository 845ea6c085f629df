#pragma once

#include <optional>
#include <string>

#include "shell/Context.h"

namespace shell {

/// The shell's settings. Each is a text.
struct GameInfo : PerRun<GameInfo> {
    std::string app_id = "com.plimsoft.tandolo";
    std::string name_zh_TW = "Velmira";
    std::string name_zh_CN = "Velmira";
    std::string name_en = "Velmira";
    std::string aspectRatio = "portrait";
    std::string AD_ID = BuildSettings::ofThisBuild().adID;
    std::string AD_provider = "default";
    std::string pubChannel = "default";
    std::string managedID_nuvo = "357";
    std::string managedID_pelto = "128";
    std::string version = "1.0.2";
    std::string joyPadEnabled = "0";
    std::string joyPadSettings = "W,S,A,D,K,J,U,I,ENTER,SPACE";
    std::string width = "800";
    std::string height = "600";
    std::string adPosition = "TOP-CENTER";
    std::string scaleMode = "exactFit";

    bool isDebug = false;
    bool cpEnabled = false;

    /// The id that the publisher's servers know the app by on this device.
    const std::string& managedID() const;
    std::string file_name() const;
    std::string bannerV() const;
    /// Empty when the position has no second part.
    std::string bannerH() const;
    bool bannerAvaliable() const { return adPosition != "NONE-NONE"; }

    /// One "key=value" line for each setting.
    std::string serialize() const;
    void unserialize(std::string_view bytes);

    /// Lines of "code:name", ended by carriage returns.
    void setGameName(std::string_view nameStr);
    std::string getGameName() const;
};

}  // namespace shell
