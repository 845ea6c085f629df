/*
 * Offers two kinds of gift box. A constructed one follows `GiftSwitch` and asks the stage for the
 * promotion when clicked; one from `get` is a plain clip that follows `Managed` and calls the ad
 * managers when touched.
 */
#include "shell/promotion/GiftBox.h"

#include "shell/ads/AdManagers.h"
#include "shell/promotion/Managed.h"

namespace shell {
namespace {

constexpr std::string_view kArt = "shellGiftBox";

struct GiftSwitch : rt::EventDispatcher, PerRun<GiftSwitch> {
    static constexpr std::string_view kChange = "change";
    bool visible = false;
};

}  // namespace

GiftBox::GiftBox() {
    AddChild(rt::MakeClip(kArt));
    SetHandCursor(true);
    GiftSwitch& gifts = GiftSwitch::getInstance();
    // A box made after the switch was turned hears no change, so it reads the state here.
    SetVisible(gifts.visible);
    m_scope.On(gifts, GiftSwitch::kChange, [this, &gifts] { SetVisible(gifts.visible); });
    m_scope.On(*this, rt::event::kClick, [] { dispatch(rt::GetStage(), stage_event::kShowCrossPromotion); });
}

void GiftBox::updateAll(bool visible) {
    // Set before the dispatch, because the listeners read this value and not the event.
    GiftSwitch::getInstance().visible = visible;
    dispatch(GiftSwitch::getInstance(), GiftSwitch::kChange);
}

rt::ClipRef GiftBox::get() {
    rt::ClipRef box = rt::MakeClip(kArt);
    Managed::getInstance().add(box);
    Managed::getInstance().scope().On(box, rt::event::kTouchBegin, [] { show(); });
    return box;
}

void GiftBox::show() { AdManagers::getInstance().moregames(); }

}  // namespace shell
