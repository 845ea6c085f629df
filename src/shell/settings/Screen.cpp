/*
 * Measures the stage once, then derives the design size and the two ports from it. initialize must
 * run before fitBackground, which reads the stage size and n2aScaleFactor. Both scale through fit,
 * which keeps proportions.
 */
#include "shell/settings/Screen.h"

namespace shell {
namespace {

enum class Fit { Inside, Cover };

/// The size scaled evenly to the area, and centred on it.
rt::Rect fit(rt::Vec2 size, rt::Vec2 area, Fit how) {
    // For a size of 480x800 in 1080x1920 the ratios are 2.25 and 2.4. Inside takes 2.25 and leaves
    // bands above and below; Cover takes 2.4 and overflows by 36 at each side.
    const double across = area.x / size.x, down = area.y / size.y;
    const rt::Vec2 scaled = size * (how == Fit::Inside ? std::min(across, down) : std::max(across, down));
    return {(area.x - scaled.x) / 2, (area.y - scaled.y) / 2, scaled.x, scaled.y};
}

void measure(rt::Stage& stage, rt::ScaleMode mode, int& width, int& height) {
    stage.SetScaleMode(mode);
    width = static_cast<int>(stage.Size().x);
    height = static_cast<int>(stage.Size().y);
}

}  // namespace

void Screen::initialize(rt::Stage& stage, bool fullscreen, bool fitsLarge) {
    if (m_initialized) return;
    m_initialized = true;
    fitLarge = fitsLarge;

    measure(stage, rt::ScaleMode::ExactFit, exactWidth, exactHeight);
    measure(stage, rt::ScaleMode::NoBorder, nbWidth, nbHeight);
    measure(stage, rt::ScaleMode::ShowAll, saWidth, saHeight);
    // measure leaves its mode set, so the unscaled one comes last.
    measure(stage, rt::ScaleMode::NoScale, STAGE_WIDTH, STAGE_HEIGHT);
    stage.SetAlign(rt::StageAlign::TopLeft);
    if (fullscreen) {
        STAGE_WIDTH = static_cast<int>(stage.ScreenSize().x);
        STAGE_HEIGHT = static_cast<int>(stage.ScreenSize().y);
    }

    adjustDesignSize();
    H_QUOTA = designH;
    const rt::Vec2 design(designW, designH), screen(STAGE_WIDTH, STAGE_HEIGHT);
    showAllPort = fit(design, screen, Fit::Inside);
    noBorderPort = fit(design, screen, Fit::Cover);
    n2aScaleFactor = noBorderPort.width / showAllPort.width;
    a2nScaleFactor = showAllPort.width / noBorderPort.width;
    aspectRatio = stage.ScreenSize().x / stage.ScreenSize().y;
}

void Screen::adjustDesignSize() {
    // Multiplying crosswise compares the proportions without integer division. On 1080x1920 the
    // screen is the narrower: with fitLarge false the design grows to 480x853, with true it
    // shrinks to 450x800.
    const bool screenIsWider = STAGE_WIDTH * designH > designW * STAGE_HEIGHT;
    if (screenIsWider != fitLarge) {
        designW = designH * STAGE_WIDTH / STAGE_HEIGHT;
    } else {
        designH = designW * STAGE_HEIGHT / STAGE_WIDTH;
    }
}

void Screen::fitBackground(rt::Clip& bg, double scaleFactor, double rootX, double rootY, bool isScroll) const {
    constexpr double kWidestUnshifted = 0.6, kShiftedY = -80;
    const rt::Vec2 screen(STAGE_WIDTH, STAGE_HEIGHT);
    const rt::Rect own = bg.Bounds();
    const rt::Rect cover = fit({own.width, own.height}, screen / scaleFactor * n2aScaleFactor, Fit::Cover);
    bg.SetWidth(cover.width);
    bg.SetHeight(cover.height);
    bg.SetPosition(rt::Vec2{rootX, rootY} * -n2aScaleFactor);
    // A fixed offset replaces the vertical position on broader screens: 3:4 gives 0.75 and is
    // shifted, 9:16 gives 0.5625 and is not.
    if (!isScroll && screen.x / screen.y > kWidestUnshifted) bg.SetY(kShiftedY);
}

}  // namespace shell
