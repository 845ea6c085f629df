#pragma once

#include <map>
#include <set>
#include <span>
#include <tuple>

#include "runtime/display/Stage.h"
#include "runtime/render/Tile.h"
#include "runtime/system/Background.h"

namespace rt {

/// Paints pictures into textures at the scale at which they are shown, and keeps them within a budget.
///
/// A small picture is painted up to twice too large, so that it turns and moves with clean edges. A large one is
/// painted in tiles, for the very pixels it lands on once its scale has come to rest. What is not in sight yet is
/// painted in the background, and so is a better version of what can be shown passably meanwhile.
class TextureCache {
public:
    /// A picture that is asked for this often stays.
    static constexpr int kLeaseFrames = 20;

    explicit TextureCache(SDL_Renderer* device);

    /// A `patient` frame makes do with nothing.
    void BeginFrame(Vec2 screenSize, Quality quality, bool patient);
    /// The tiles stay valid until `EndFrame`.
    std::span<Tile> Request(const PictureRef& picture, const Matrix& toScreen);
    /// The tile will be ready after `PaintNeeded`.
    void Need(Tile& tile);
    void PaintNeeded();
    void EndFrame();

    std::size_t Bytes() const;

private:
    /// A picture painted at one scale.
    struct Raster {
        bool IsReady() const {
            return std::ranges::all_of(tiles, [](const Tile& tile) { return !tile.job; });
        }
        std::size_t Bytes() const;

        std::weak_ptr<const Picture> picture;
        Vec2 scale;
        std::vector<Tile> tiles;
        unsigned version = 0;
        long lastUsed = 0;
    };
    using Sighting = std::tuple<const Picture*, double, double>;

    Raster& RequestBitmap(const PictureRef& picture, const Bitmap& bitmap);
    Raster& RequestSmall(const PictureRef& picture, Vec2 scale);
    Raster& RequestLarge(const PictureRef& picture, Vec2 scale, const Matrix& toScreen);
    /// A raster whose scale, over the wanted one, lies in the range: a ready one if there is any, but the newest in a
    /// patient frame.
    Raster* FindWithin(const Picture& picture, Vec2 scale, double lowest, double highest);
    Raster& Add(const PictureRef& picture, Vec2 scale, Vec2 phase);
    /// Drops the rasters that were last used before the frame, oldest first, until the cache is within its budget.
    void Evict(long usedBefore);

    SDL_Renderer* m_device;
    std::multimap<const Picture*, Raster> m_rasters;
    std::vector<Tile*> m_needed;
    std::vector<std::weak_ptr<PaintJob>> m_newJobs;
    std::set<Sighting> m_largeNow, m_largeBefore;
    Vec2 m_screenSize;
    Quality m_quality = Quality::High;
    bool m_patient = false;
    long m_frame = 0;
    BackgroundWork m_background;
};

}  // namespace rt
