#pragma once

#include <SDL.h>

#include <atomic>
#include <mutex>

#include "runtime/display/Picture.h"

namespace rt {

using TexturePtr = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

/// A cell of a texture that has ink. Drawing only these saves most of a wide, sparse picture.
struct Patch {
    PixelRect pixels;
    bool opaque;

    friend bool operator==(const Patch&, const Patch&) = default;
};

/// The painting of one texture's pixels. Whichever thread comes first does it; any other waits.
class PaintJob {
public:
    /// The outermost pixels are there only for filtering to read: no patch includes them.
    PaintJob(PictureRef picture, const Matrix& toPixels, int width, int height)
        : m_picture(std::move(picture)), m_toPixels(toPixels), m_width(width), m_height(height) {}

    bool RunsAnywhere() const { return m_runsAnywhere; }
    void Run();
    bool IsDone() const { return m_done; }

private:
    friend struct Tile;

    PictureRef m_picture;
    Matrix m_toPixels;
    int m_width, m_height;
    bool m_runsAnywhere = m_picture->PaintsAnywhere();
    std::once_flag m_once;
    std::atomic<bool> m_done = false;
    Pixels m_pixels;
    std::vector<Patch> m_patches;
};

/// One texture of a painted picture.
struct Tile {
    /// Finishes the job, and makes a texture of its pixels unless they are all clear.
    void Upload(SDL_Renderer* device);

    Matrix toPixels;
    int width = 0;
    int height = 0;
    std::shared_ptr<PaintJob> job;  ///< Null once uploaded.
    TexturePtr texture{nullptr, SDL_DestroyTexture};
    std::vector<Patch> patches;  ///< Row by row.
    /// Tells this upload from every other of any tile, so that pixels that changed in place are noticed.
    std::uint64_t upload = 0;
};

}  // namespace rt
