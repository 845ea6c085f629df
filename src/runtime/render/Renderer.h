#pragma once

#include <memory>
#include <span>

#include "runtime/display/Stage.h"

struct SDL_Rect;
struct SDL_Renderer;

namespace rt {

/// Draws the display list. Drawing changes nothing in it.
class Renderer {
public:
    /// What the window's back buffer holds once a frame is shown.
    enum class WindowBuffer {
        Swapped,  ///< Nothing to rely on: each frame is shown whole.
        Kept,     ///< What was drawn into it: it is never swapped, and the parts that changed are put on the screen.
    };

    /// Throws when the device cannot blend premultiplied textures.
    explicit Renderer(SDL_Renderer* device, WindowBuffer window = WindowBuffer::Swapped);
    ~Renderer();

    /// Draws the stage at its screen size, ready to be presented.
    void Draw(const Stage& stage);
    /// Draws the stage as `Draw` does, unless the window shows just that already, from the last frame drawn for it.
    /// Returns whether it drew; if not, there is nothing to present, and what is on the screen stays.
    bool DrawChanged(const Stage& stage);
    /// The parts of the window that the last `DrawChanged` that drew changed, in pixels.
    std::span<const SDL_Rect> ChangedParts() const;
    /// The window's picture may have been lost or damaged: the next frame is drawn in any case.
    void ForgetShown();
    /// Draws a clip and all in it into new pixels. `toPixels` takes the place of the clip's own transform.
    Pixels Snapshot(const Clip& root, const Matrix& toPixels, int width, int height, Color background = {});
    Pixels Snapshot(const Stage& stage);
    /// Returns once the device has finished what it was given.
    void Finish();

    std::size_t CachedBytes() const;

private:
    class Implementation;
    std::unique_ptr<Implementation> m_implementation;
};

}  // namespace rt
