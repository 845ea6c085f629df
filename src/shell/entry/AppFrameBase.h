#pragma once

#include "runtime/display/Scope.h"
#include "shell/promotion/CrossPromotionWindow.h"

namespace shell {

class CrossPromotionConfig;

/// The clip that the game lives in. On reaching the stage it starts the publisher's services around the game.
class AppFrameBase : public rt::Clip {
public:
    AppFrameBase();
    ~AppFrameBase() override;

    /// The whole stage at the screen's size, by the app frame that was made last.
    static rt::Pixels screenshot();
    /// Tells the entry that the game is on the stage.
    void gameReady();

protected:
    virtual void addedToStageHandler();
    virtual void setupStage();
    virtual void initializeJoyPad();
    virtual void getPhotoHandler();
    virtual rt::Pixels getScreenBmpdata();
    virtual void handleKeys(rt::Event& event);
    virtual void onUserPressBack();
    virtual void exit();
    virtual void initializeSound() {}
    virtual void initializeAd();
    virtual void addCrossAds();
    virtual void loadCP(const std::string& url);
    virtual void fillCrossAd(const CrossPromotionConfig& config);
    virtual void showPromotion();
    virtual void onDeactive();
    virtual void onActive();
    virtual void crossPromotionHandler() { showPromotion(); }

    rt::Scope m_scope;

private:
    void hookScreenshots();

    static inline AppFrameBase* s_instance = nullptr;

    std::shared_ptr<CrossPromotionWindow> m_window;  ///< Null until the promotion list has arrived.
    rt::Listener m_arrival;
};

}  // namespace shell
