#pragma once

#include <SDL.h>

#include <list>
#include <map>
#include <set>
#include <tuple>

#include "runtime/display/Stage.h"

namespace rt {

using TexturePtr = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

/// A picture painted at one scale.
struct Raster {
    /// A cell of the texture that has ink, row by row. Drawing only these saves most of a wide, sparse picture.
    struct Patch {
        PixelRect pixels;
        bool opaque;
    };

    std::weak_ptr<const Picture> picture;
    Matrix toPixels;
    int width = 0;
    int height = 0;
    TexturePtr texture{nullptr, SDL_DestroyTexture};
    std::vector<Patch> patches;
    unsigned version = 0;
    long lastUsed = 0;
};

/// Paints pictures into textures at the scale at which they are shown, and keeps them within a budget.
///
/// A small picture is painted up to twice too large, so that it turns and moves with clean edges. A large one is
/// painted for the very pixels it lands on, once its scale has come to rest.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);

    void BeginFrame(Vec2 screenSize, Quality quality);
    /// The raster has no texture until `PaintPending`; it stays valid until `EndFrame`.
    const Raster* Request(const PictureRef& picture, const Matrix& toScreen);
    void PaintPending();
    void EndFrame();

    std::size_t Bytes() const { return m_bytes; }

private:
    Raster& Add(const PictureRef& picture, Vec2 scale, Vec2 phase);
    Raster& RequestBitmap(const PictureRef& picture, const Bitmap& bitmap);
    Raster& RequestSmall(const PictureRef& picture, Vec2 scale);
    Raster& RequestLarge(const PictureRef& picture, Vec2 scale, const Matrix& toScreen);
    Raster* FindWithin(const Picture& picture, Vec2 scale, double lowest, double highest);
    void Upload(Raster& raster, const Pixels& pixels);

    using Sighting = std::tuple<const Picture*, double, double>;

    SDL_Renderer* m_renderer;
    int m_maxSide = 4096;
    std::multimap<const Picture*, Raster> m_rasters;
    std::vector<Raster*> m_pending;
    std::set<Sighting> m_largeNow, m_largeBefore;
    Vec2 m_screenSize;
    Quality m_quality = Quality::High;
    std::size_t m_bytes = 0;
    long m_frame = 0;
};

}  // namespace rt
