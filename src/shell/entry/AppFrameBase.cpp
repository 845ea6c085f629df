/*
 * Starts the services around the game when the frame reaches the stage: screenshots, stage
 * scaling, ads and the joypad. The stage's events for activation and keys are led to virtual
 * handlers that a subclass can change. The promotion list is loaded in the background; its arrival
 * makes the window that `showPromotion` needs. Screenshots for the debug link and for `screenshot`
 * both go through `getScreenBmpdata`.
 */
#include "shell/entry/AppFrameBase.h"

#include <climits>

#include "runtime/system/Background.h"
#include "shell/ads/AdManagers.h"
#include "shell/api/Globals.h"
#include "shell/api/KELAPI.h"
#include "shell/api/Locale.h"
#include "shell/debug/ServerMgr.h"
#include "shell/joypad/VirtualCrossController.h"
#include "shell/promotion/CrossPromotionConfig.h"
#include "shell/promotion/GiftBox.h"
#include "shell/promotion/Managed.h"
#include "shell/resources/ResManager.h"
#include "shell/settings/GameInfo.h"
#include "shell/settings/PublisherServer.h"
#include "shell/settings/Screen.h"
#include "shell/settings/SystemUtil.h"
#include "shell/sound/SoundManager.h"

namespace shell {
namespace {

GameInfo& settings() { return GameInfo::getInstance(); }

// A name that is not listed, an empty one included, gives ShowAll.
rt::ScaleMode scaleModeNamed(const std::string& name) {
    if (name == "exactFit") return rt::ScaleMode::ExactFit;
    if (name == "noScale") return rt::ScaleMode::NoScale;
    return name == "noBorder" ? rt::ScaleMode::NoBorder : rt::ScaleMode::ShowAll;
}

}  // namespace

AppFrameBase::AppFrameBase() {
    s_instance = this;
    SDKAPI::setup();
    // The lowest priority lets the other listeners for this event run first. The handler is
    // virtual and runs after construction, so a subclass's override is the one called.
    m_arrival = m_scope.On(*this, rt::event::kAddedToStage, [this] { addedToStageHandler(); }, {.priority = INT_MIN});
}

AppFrameBase::~AppFrameBase() {
    // A newer frame may have taken the place already, and must keep it.
    if (s_instance == this) s_instance = nullptr;
}

void AppFrameBase::addedToStageHandler() {
    // Taken off first, so that a frame put on the stage again does not start its services twice.
    m_arrival.Remove();
    trackView("gameload");
    // Without this hook nothing here touches ServerMgr, whose constructor opens a connection.
    if (settings().isDebug && SystemUtil::platform() != "IOS") hookScreenshots();

    rt::Stage& stage = rt::GetStage();
    m_scope.On(stage, rt::event::kActivate, [this] { onActive(); });
    m_scope.On(stage, rt::event::kDeactivate, [this] { onDeactive(); });
    m_scope.On(stage, rt::event::kKeyDown, [this](rt::Event& event) { handleKeys(event); });

    setupStage();
    initializeAd();
    initializeJoyPad();
}

void AppFrameBase::gameReady() {
    rt::Event event(stage_event::kGameReady, true);
    rt::GetStage().Dispatch(event);
}

void AppFrameBase::setupStage() {
    const rt::ScaleMode mode = scaleModeNamed(settings().scaleMode);
    // These two modes are laid out from the top left corner; the others are centred at the top.
    const bool fromCorner = mode == rt::ScaleMode::ExactFit || mode == rt::ScaleMode::NoScale;
    rt::GetStage().SetScaleMode(mode);
    rt::GetStage().SetAlign(fromCorner ? rt::StageAlign::TopLeft : rt::StageAlign::Top);
}

void AppFrameBase::initializeJoyPad() {
    // The setting is a text, so only exactly "1" turns the pad on.
    if (settings().joyPadEnabled != "1") return;
    const auto pad = VirtualCrossController::create();
    VirtualCrossController::setupStyle(settings().joyPadSettings);
    rt::GetStage().AddChild(pad);
}

void AppFrameBase::onDeactive() { SoundManager::getInstance().pause(); }
void AppFrameBase::onActive() { SoundManager::getInstance().resume(); }

// Screenshots.

void AppFrameBase::hookScreenshots() {
    m_scope.On(ServerMgr::getInstance(), ServerEvent::PHOTO, [this] { getPhotoHandler(); });
    m_scope.On(rt::GetStage(), rt::event::kKeyUp, [](rt::Event& event) {
        // The key takes the same way as the server's request, so both share the limit of one photo
        // at a time.
        if (event.keyCode == rt::key::kF2) ServerMgr::getInstance().askForPhoto();
    });
}

void AppFrameBase::getPhotoHandler() {
    // The screen is taken at once, and encoded away from the frame.
    ServerMgr::getInstance().save(rt::RunDetached(
        [id = encodeLinkString(settings().app_id), screen = getScreenBmpdata()] { return id + screen.EncodePng(); }));
}

rt::Pixels AppFrameBase::screenshot() {
    if (!s_instance) throw std::logic_error("There is no app frame");
    return s_instance->getScreenBmpdata();
}

rt::Pixels AppFrameBase::getScreenBmpdata() {
    const int width = Screen::getInstance().STAGE_WIDTH, height = Screen::getInstance().STAGE_HEIGHT;
    const rt::Vec2 stage = rt::GetStage().Size();
    // The scale fits the stage to the picture: a stage 800 wide and a screen 1600 wide give 2.
    // Each axis has its own factor, so differing proportions stretch the picture.
    return device().DrawStage(rt::Matrix::Scale(width / stage.x, height / stage.y), width, height);
}

// The back key.

void AppFrameBase::handleKeys(rt::Event& event) {
    if (event.keyCode != rt::key::kBack) return;
    // Keeps the key's default action from happening, so that the question below decides.
    event.PreventDefault();
    onUserPressBack();
}

void AppFrameBase::onUserPressBack() {
    // The alert can outlast this frame, so `this` is used only while the weak pointer still holds.
    // Button 0 is the first in the list, the one that confirms.
    const auto onClose = [this, alive = weak_from_this()](int button) {
        if (button == 0 && !alive.expired()) exit();
    };
    device().ShowAlert({i18n("退出游戏"), i18n("确认要退出游戏么？"), {i18n("确定"), i18n("取消")}, onClose});
}

void AppFrameBase::exit() {
    device().SetIdleMode(rt::IdleMode::Normal);
    rt::Runtime::Get().RequestExit(0);
}

// Ads and promotion.

void AppFrameBase::initializeAd() {
    // The ad clip becomes a child of this frame, so it moves and leaves the stage with it.
    AddChild(AdManagers::getInstance().create(settings().managedID(), settings().AD_provider));
    m_scope.On(rt::GetStage(), stage_event::kShowCrossPromotion, [this] { crossPromotionHandler(); });
    addCrossAds();
}

void AppFrameBase::addCrossAds() {
    Fields query = deviceQuery(settings().managedID());
    query.emplace_back("c", settings().pubChannel);
    // An empty address means no request: the window is then never made, and promotion stays off.
    if (const std::string url = publisherAddress("/ad/get-ad.php", query); !url.empty()) loadCP(url);
}

void AppFrameBase::loadCP(const std::string& url) {
    const auto onComplete = [this](Res& config) { fillCrossAd(dynamic_cast<CrossPromotionConfig&>(config)); };
    ResManager::getInstance().getResAsync(url, onComplete, {ResLoaderNames::DoubleThreading, kindOf<CPConfigNative>});
}

void AppFrameBase::fillCrossAd(const CrossPromotionConfig& config) {
    // The flag is set before the updates, so code that they run already sees promotion as enabled.
    settings().cpEnabled = true;
    Managed::getInstance().updateAll(true);
    GiftBox::updateAll(true);
    m_window = std::make_shared<CrossPromotionWindow>();
    m_window->setDataProvider(config.dataProvider);
}

void AppFrameBase::showPromotion() {
    // The request can come before the list has arrived, or when none ever does; it is then
    // dropped.
    if (!m_window) return;
    rt::GetStage().AddChild(m_window);
    m_window->show();
}

}  // namespace shell
