/*
 * Follows touches on the cross and the buttons, translates them into slots, and sends the slots'
 * keys as key events to the focused clip and to the stage. The pad is assembled when it first
 * arrives on the stage, from the key map as it is at that moment. While the cross is held, touch
 * moves only shift the dot; a check on each frame reads the dot's place and presses or releases
 * the direction keys. The latest pad, the key map and the starting state are shared through
 * `Pads`.
 */
#include "shell/joypad/VirtualCrossController.h"

#include <utility>

#include "runtime/system/Files.h"
#include "shell/Context.h"
#include "shell/resources/Rasterize.h"

namespace shell {
namespace {

constexpr double kCrossInset = 10;

// The keys carry their `pressed` flags with them, so a new style also forgets which keys were
// held.
struct Pads : PerRun<Pads> {
    std::shared_ptr<VirtualCrossController> latest;
    KeyMap keys{"ARROW"};
    bool defaultEnabled = true;
};

/// Where the buttons' upper left corners lie, back from the stage's lower right corner.
struct ButtonLayout {
    // Multiplies the cross's scale to give the buttons' scale.
    double factor;
    std::array<rt::Vec2, 4> offsets;
    bool countsOwnSize = false;  ///< The offsets are those of the lower right corners.
};

/// By the number of buttons.
constexpr ButtonLayout kButtonLayouts[] = {
    {1.2, {{{150, 150}}}},
    {1.1, {{{105, 175}, {200, 130}}}},
    {1, {{{220, 100}, {150, 130}, {80, 160}}}},
    {0.95, {{{90, 140}, {150, 80}, {90, 30}, {30, 80}}}, true},
};

rt::Vec2 sizeOf(const rt::Clip& clip) { return {clip.Width(), clip.Height()}; }

// The focus hears the key first, then the stage. Each gets an event of its own, and without a
// focus only the stage gets one.
void send(const rt::ClipRef& focus, std::string_view type, KeyMap::Key key) {
    for (rt::Clip* target : {focus.get(), static_cast<rt::Clip*>(&rt::GetStage())}) {
        rt::Event event(type);
        event.keyCode = key.keyCode;
        event.charCode = key.charCode;
        if (target) target->Dispatch(event);
    }
}

}  // namespace

std::shared_ptr<VirtualCrossController> VirtualCrossController::create() {
    const auto pad = std::make_shared<VirtualCrossController>();
    pad->SetName("joypad");
    pad->m_scope.On(pad, rt::event::kAddedToStage, [self = pad.get()] { self->assemble(); });
    // This resets the keys, so another style has to be set after `create` but before the pad
    // reaches the stage, where `buildButtons` decides from the keys which buttons exist.
    setupStyle();
    return Pads::getInstance().latest = pad;
}

void VirtualCrossController::setupStyle(std::string_view style) { Pads::getInstance().keys = KeyMap(style); }

void VirtualCrossController::enable() {
    Pads& pads = Pads::getInstance();
    pads.defaultEnabled = true;
    if (!pads.latest) return;
    pads.latest->SetVisible(true);
    // A pad that is not built yet is only made visible; it still waits for its owner to put it on
    // the stage.
    if (pads.latest->m_built) rt::GetStage().AddChild(pads.latest);
}

// With no pad, the wish is stored for the next one. A pad on the stage is taken off, and one that
// is not there yet is hidden, which `assemble` takes as the sign to remove it on arrival.
void VirtualCrossController::disable() {
    Pads& pads = Pads::getInstance();
    if (!pads.latest) {
        pads.defaultEnabled = false;
    } else if (pads.latest->IsOnStage()) {
        pads.latest->RemoveFromParent();
    } else {
        pads.latest->SetVisible(false);
    }
}

void VirtualCrossController::assemble() {
    // `enable` puts a built pad back on the stage, which announces its arrival again; the parts
    // must not be built twice.
    if (std::exchange(m_built, true)) return;
    // Without a readable description the atlas knows no names, and the first `getBitmap` throws.
    BitmapTextureAltas atlas(rasterize("shellPadAtlas"),
                             rt::ReadFile(applicationDirectory() / "shell/joypad.xml").value_or(""));
    device().UseRawTouches();
    // The cross comes first because the buttons derive their scale from it.
    buildCross(atlas);
    buildButtons(atlas);
    if (!Pads::getInstance().defaultEnabled || !Visible()) disable();
}

void VirtualCrossController::buildCross(BitmapTextureAltas& atlas) {
    m_crossPicture = atlas.getBitmap("cross");
    m_circle = atlas.getBitmap("circle");
    const rt::ClipRef dotPicture = atlas.getBitmap("dot");
    m_crossPicture->SetPosition((sizeOf(*m_circle) - sizeOf(*m_crossPicture)) / 2);
    // Shifts the picture by half its size, so that the position of `m_dot` is the dot's centre.
    dotPicture->SetPosition(sizeOf(*dotPicture) / -2);
    m_dot = Create();
    m_dot->AddChild(dotPicture);
    m_centre = rt::Vec2{m_circle->Width(), m_circle->Width()} / 2;
    // Keeps the whole dot inside the circle: a circle 200 wide and a dot 80 wide leave its centre
    // a radius of 60.
    m_radius = (m_circle->Width() - dotPicture->Width()) / 2;

    // The width undoes the stretch of a stage whose shape is not the screen's.
    const rt::Vec2 stage = rt::GetStage().Size(), screen = rt::GetStage().ScreenSize();
    const double height = stage.y / 4;
    m_cross = Create();
    m_cross->SetName("cross");
    m_cross->AddChild(m_crossPicture);
    m_cross->SetHeight(height);
    // A stage of 800 by 600 stretched over a screen of 1600 by 900 gives a height of 150 and a
    // width of 112.5, which is 225 pixels either way.
    m_cross->SetWidth(height * (stage.x / stage.y) / (screen.x / screen.y));
    m_cross->SetPosition({kCrossInset, stage.y - 2 * height - kCrossInset});
    AddChild(m_cross);
    m_scope.On(m_cross, rt::event::kTouchBegin, [this](rt::Event& touch) { grabCross(touch); });
}

void VirtualCrossController::buildButtons(BitmapTextureAltas& atlas) {
    // Only slots that have a key get a button. Their number must be final before the next loop,
    // since it picks the layout.
    for (const Slot slot : {Slot::A, Slot::B, Slot::L1, Slot::R1}) {
        if (Pads::getInstance().keys[slot]) m_buttons.emplace_back(slot, atlas.getBitmap("dot"));
    }
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const ButtonLayout& layout = kButtonLayouts[m_buttons.size() - 1];
        const rt::ClipRef& button = m_buttons[i].second;
        button->SetScaleX(m_cross->ScaleX() * layout.factor);
        button->SetScaleY(m_cross->ScaleY() * layout.factor);
        // With two buttons on a stage of 800 by 600, the first has its upper left corner at (695,
        // 425). Only the layout for four also subtracts the button's own size.
        button->SetPosition(rt::GetStage().Size() - layout.offsets[i] - sizeOf(*button) * layout.countsOwnSize);
        AddChild(button);
        m_scope.On(button, rt::event::kTouchBegin, [this](rt::Event& touch) { pressButton(touch.stagePoint); });
    }
}

void VirtualCrossController::grabCross(const rt::Event& touch) {
    // The dot has a parent only while the cross is held, so a second finger cannot take it over.
    if (m_dot->Parent()) return;
    m_cross->RemoveAllChildren();
    m_cross->AddChild(m_circle);
    m_cross->AddChild(m_dot);
    moveDot(touch.stagePoint);

    // Only the finger that took the cross steers it: one that holds a button would drag the dot over there.
    m_crossTouch.On(rt::GetStage(), rt::event::kTouchMove, [this, finger = touch.touchId](rt::Event& move) {
        if (move.touchId == finger) moveDot(move.stagePoint);
    });
    m_crossTouch.On(rt::GetStage(), rt::event::kTouchEnd, [this] { releaseCross(); });
    // Steering on each frame rather than on each move repeats the key-down events while the finger
    // rests.
    m_crossTouch.EveryFrame([this] {
        const rt::Vec2 offset = m_dot->Position() - m_centre;
        steer(offset.x, Slot::Left, Slot::Right);
        steer(offset.y, Slot::Up, Slot::Down);
    });
}

void VirtualCrossController::moveDot(rt::Vec2 stagePoint) {
    const rt::Vec2 offset = m_cross->StageToLocal(stagePoint) - m_centre;
    // Beyond the circle the dot keeps its direction but stops at the edge: with a radius of 60, an
    // offset of (90, 120) becomes (36, 48).
    m_dot->SetPosition(m_centre + (offset.Length() > m_radius ? offset.Normalized() * m_radius : offset));
}

/// A dot that crosses over within one frame lets go of the side that it left, or both would stay held.
void VirtualCrossController::steer(double offset, Slot negative, Slot positive) {
    // The two axes are judged apart, so a diagonal holds two keys. With a radius of 60 the
    // threshold is 30, and (36, 48) presses right and down; an offset of exactly 30 presses
    // nothing.
    const double threshold = m_radius / 2;
    if (offset <= threshold) keyUp(positive);
    if (offset >= -threshold) keyUp(negative);
    if (std::abs(offset) > threshold) keyDown(offset > 0 ? positive : negative);
}

void VirtualCrossController::releaseCross() {
    // Ends the steering on each frame first, as it would press the keys again. Taking the dot out
    // below lets the next touch grab the cross.
    m_crossTouch.Clear();
    m_cross->RemoveAllChildren();
    m_cross->AddChild(m_crossPicture);
    for (const Slot slot : {Slot::Up, Slot::Down, Slot::Left, Slot::Right}) keyUp(slot);
}

void VirtualCrossController::pressButton(rt::Vec2 stagePoint) {
    const auto touched = std::ranges::find_if(
        m_buttons, [&](const auto& button) { return button.second->StageBounds().Contains(stagePoint); });
    if (touched != m_buttons.end()) keyDown(touched->first);
    m_buttonRelease = m_scope.On(rt::GetStage(), rt::event::kTouchEnd, [this] {
        m_buttonRelease.Remove();
        for (const auto& button : m_buttons) keyUp(button.first);
    });
}

void VirtualCrossController::keyDown(Slot slot) {
    auto& key = Pads::getInstance().keys[slot];
    if (!key) return;
    key->pressed = true;
    // Goes to the focus that the last effective `keyUp` found, if that clip still exists, and to
    // the stage. A key that is already down is sent again.
    send(m_focus.lock(), rt::event::kKeyDown, *key);
}

void VirtualCrossController::keyUp(Slot slot) {
    auto& key = Pads::getInstance().keys[slot];
    // Only a held key is released, so `steer` and `releaseCross` may call this for any slot
    // without sending stray events.
    if (!key || !std::exchange(key->pressed, false)) return;
    const rt::ClipRef focus = rt::GetStage().Focus();
    if (focus) m_focus = focus;
    send(focus, rt::event::kKeyUp, *key);
}

}  // namespace shell
