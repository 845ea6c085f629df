#pragma once

#include "runtime/display/Scope.h"
#include "runtime/display/TextField.h"

namespace shell {

/// The root of the app's first movie. It logs the errors that nothing catches during the start.
class AppBase : public rt::Clip {
public:
    AppBase();

protected:
    /// Logs why the app cannot start, and ends it with a failure.
    static void abortStart(const std::string& reason);

    rt::Scope m_scope;
};

/// Shows the intro on white, boots the app frame when told to, and clears the intro away once the game is ready.
class KelGameEntry : public AppBase {
public:
    /// `video` is the intro's symbol. Without one, nothing happens after the first set-up.
    explicit KelGameEntry(std::string video);

    rt::ClipRef videoObj;

protected:
    virtual void onVideoLastFrame() {}
    virtual void onPreloadVideoLoaded() {}
    /// Loads what the list names, if there is such a file, and then puts the app frame on the stage.
    virtual void boot(const std::string& resTxt = "");

private:
    void onAddedToStage();
    void playVideo();
    void onVideoEnded();
    void addLoadingText();
    void preload(const std::string& resTxt);
    void removeVideo();

    std::string m_video;
    int m_entryFrame = 1;
    bool m_videoEnded = false;
    bool m_gameReady = false;
    rt::ClipRef m_background = Create();
    rt::ClipRef m_container = Create();
    std::shared_ptr<rt::TextField> m_loadingText = rt::TextField::Create();
    rt::Listener m_arrival;
};

}  // namespace shell
