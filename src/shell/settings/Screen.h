#pragma once

#include "shell/Context.h"

namespace shell {

/// The sizes that the shell draws and places by, measured once at the start.
class Screen : public PerRun<Screen> {
public:
    /// Only the first call counts. It leaves the stage unscaled, aligned to the top left.
    void initialize(rt::Stage& stage, bool fullscreen = true, bool fitsLarge = false);
    /// Scales and places a background picture so that it covers the screen.
    void fitBackground(rt::Clip& bg, double scaleFactor, double rootX, double rootY, bool isScroll = false) const;

    /// The design size, brought to the screen's proportions.
    int designW = 480, designH = 800;
    int H_QUOTA = 0;
    /// The usable screen, in pixels.
    int STAGE_WIDTH = 1, STAGE_HEIGHT = 1;
    /// The stage's size under exact fit, no border and show all.
    int exactWidth = 1, exactHeight = 1, nbWidth = 1, nbHeight = 1, saWidth = 1, saHeight = 1;
    rt::Rect showAllPort, noBorderPort;
    double n2aScaleFactor = 1, a2nScaleFactor = 1;
    bool fitLarge = true;
    double aspectRatio = 0.5625;

private:
    void adjustDesignSize();

    bool m_initialized = false;
};

}  // namespace shell
