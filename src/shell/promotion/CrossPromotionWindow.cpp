/*
 * Lays a panel of entries over the stage. The constructor builds the parts, and `setDataProvider`
 * puts the entries into cells. Each arrival on the stage dims the surroundings, fits the parts to
 * the screen and starts to swallow presses; closing undoes the dimming and the swallowing and
 * takes the window off, but leaves the cells filled.
 */
#include "shell/promotion/CrossPromotionWindow.h"

#include "shell/settings/Screen.h"
#include "shell/settings/SystemUtil.h"

namespace shell {
namespace {

constexpr int kColumns = 4;
constexpr int kMaxCells = 8;
constexpr rt::Vec2 kFirstCell{28, 68};
constexpr rt::Vec2 kCellPitch{120, 122};
/// The title picture holds two variants of this size, the Chinese one on top.
constexpr rt::Rect kTitle{145, 24, 274, 32};
// Both sides together, so a panel fitted to the width keeps 10 on either side.
constexpr double kSideMargins = 20;
constexpr double kLandscapeMarginShare = 0.22;
/// From the background's upper right corner.
constexpr rt::Vec2 kCloseOffset{-20, -10};

rt::Vec2 screenSize() {
    const Screen& screen = Screen::getInstance();
    switch (rt::GetStage().GetScaleMode()) {
        case rt::ScaleMode::ExactFit:
            return rt::Vec2(screen.exactWidth, screen.exactHeight);
        case rt::ScaleMode::NoBorder:
            return rt::Vec2(screen.nbWidth, screen.nbHeight);
        case rt::ScaleMode::ShowAll:
            return rt::Vec2(screen.saWidth, screen.saHeight);
        default:
            return rt::GetStage().ScreenSize();
    }
}

}  // namespace

CrossPromotionWindow::CrossPromotionWindow()
    : m_background(rt::MakeClip("shellPromotionBackground")),
      m_container(Create()),
      m_closeButton(rt::MakeClip("shellPromotionClose")) {
    const rt::ClipRef title = rt::MakeClip("shellPromotionTitle");
    // The clip moves down by one title height, 32, for the variant that is not Chinese.
    title->SetClipRect(rt::Rect{0, SystemUtil::isCN() ? 0 : kTitle.height, kTitle.width, kTitle.height});
    title->SetPosition({kTitle.x, kTitle.y});
    m_background->AddChild(title);

    SetName("promotion");
    m_container->SetName("cells");
    m_closeButton->SetName("close");
    m_closeButton->SetMouseChildren(false);
    m_closeButton->SetHandCursor(true);
    for (const rt::ClipRef& child : {m_background, m_container, m_closeButton}) AddChild(child);

    m_scope.On(*this, rt::event::kAddedToStage, [this] { open(); });
    m_scope.On(m_closeButton, rt::event::kClick, [this] { close(); });
}

void CrossPromotionWindow::setDataProvider(const std::vector<rt::ClipRef>& entries) {
    const double chance = rt::Random();
    const int start = chance > 0.6666 ? 0 : chance > 0.3333 ? 4 : 8;
    const int count = static_cast<int>(entries.size());
    for (int i = 0; i < std::min(count, kMaxCells); ++i) {
        const rt::ClipRef cell = Create();
        // The index wraps round: ten entries from a start of 8 give 8, 9, 0, 1 up to 5. With fewer
        // than eight entries each appears once, and with none the loop does not run, so nothing is
        // divided by zero.
        cell->AddChild(entries[(i + start) % count]);
        const auto [row, column] = std::div(i, kColumns);
        // Cell 5 is in row 1 and column 1, and so lies at (148, 190).
        cell->SetPosition(kFirstCell + rt::Vec2{column * kCellPitch.x, row * kCellPitch.y});
        m_container->AddChild(cell);
    }
}

void CrossPromotionWindow::open() {
    const rt::Vec2 screen = screenSize();
    SetPicture(rt::Drawing::OfRect(rt::Rect::Spanning(screen * -0.5, screen * 1.5), rt::Color::Rgb(0x000000, 0.5)));
    layOut(screen);
    const auto swallow = [](rt::Event& event) {
        event.PreventDefault();
        event.StopImmediatePropagation();
    };
    // The capture phase reaches the stage before the clip that was pressed. Only the press is
    // swallowed, so the close button still gets its click.
    m_interception = m_scope.On(rt::GetStage(), rt::event::kMouseDown, swallow, {.capture = true});
}

void CrossPromotionWindow::layOut(rt::Vec2 screen) {
    const rt::Rect art = m_background->Bounds();
    const rt::Vec2 pixels = rt::GetStage().ScreenSize();
    const double margin = std::floor(kLandscapeMarginShare * screen.y);
    double scale = (screen.x - kSideMargins) / art.width;
    // Wide screens also limit the height, with 22 percent left free above and below. For a screen
    // of 1000 by 600 and art of 500 by 400, the width allows 1.96 but the height only 336 / 400 =
    // 0.84, which puts the corner at (290, 132).
    if (pixels.x > pixels.y) scale = std::min(scale, (screen.y - 2 * margin) / art.height);

    const rt::Vec2 corner = (screen - rt::Vec2{art.width, art.height} * scale) / 2;
    for (const rt::ClipRef& child : Children()) {
        child->SetScale(scale);
        child->SetPosition(corner);
    }
    // The loop has put the button in the panel's corner like the other children; this moves it to
    // the right edge, by an offset that scales with the art.
    m_closeButton->SetPosition(corner + (rt::Vec2{art.width, 0} + kCloseOffset) * scale);
}

void CrossPromotionWindow::close() {
    // Without this the stage would go on swallowing presses after the window is gone.
    m_interception.Remove();
    SetPicture(nullptr);
    RemoveFromParent();
}

}  // namespace shell
