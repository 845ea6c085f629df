#include "runtime/render/TextureCache.h"

#include <malloc.h>

#include <utility>

#include "runtime/system/Parallel.h"

namespace rt {
namespace {

constexpr double kLargeArea = 220 * 220;  ///< Screen pixels.
constexpr double kTileSide = 440;
constexpr double kMaxRasterSide = 16384;
/// The budget, in screenfuls of pixels. What is still being asked for is kept whatever its size.
constexpr double kBudgetScreens = 8;
constexpr int kEarlyUploadPixelsPerFrame = 150'000;
/// Filtering shrinks cleanly by little more than two.
constexpr double kMostOversize = 2.3;
/// Blocks from this size on are mapped for themselves, and given back as soon as they are freed.
constexpr int kOwnMappingBytes = 256 * 1024;

double Fraction(double at, double direction) {
    const double along = direction < 0 ? -at : at;
    return along - std::floor(along);
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* device) : m_device(device) {
    // Painted pixels come and go by the megabyte, on many threads. Left to itself, the C library soon serves such
    // blocks from its heaps too, which keep what is freed: the game grew by a tenth.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
}

std::size_t TextureCache::Raster::Bytes() const {
    std::size_t bytes = 0;
    for (const Tile& tile : tiles) bytes += tile.job || tile.texture ? 4 * tile.width * tile.height : 0;
    return bytes;
}

std::size_t TextureCache::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& [picture, raster] : m_rasters) bytes += raster.Bytes();
    return bytes;
}

void TextureCache::BeginFrame(Vec2 screenSize, Quality quality, bool patient) {
    if (screenSize != m_screenSize) m_rasters.clear();
    m_screenSize = screenSize;
    m_quality = quality;
    m_patient = patient;
    m_largeBefore = std::exchange(m_largeNow, {});
    m_needed.clear();
    ++m_frame;
    // A new picture may lie at a dead one's address.
    std::erase_if(m_rasters, [](const auto& entry) { return entry.second.picture.expired(); });
}

std::span<Tile> TextureCache::Request(const PictureRef& picture, const Matrix& toScreen) {
    const Rect bounds = picture->Bounds();
    const Vec2 scale{std::min(std::max(std::hypot(toScreen.a, toScreen.b), 1e-3), kMaxRasterSide / bounds.width),
                     std::min(std::max(std::hypot(toScreen.c, toScreen.d), 1e-3), kMaxRasterSide / bounds.height)};
    const bool large = bounds.width * scale.x * bounds.height * scale.y > kLargeArea;
    const auto* bitmap = dynamic_cast<const Bitmap*>(picture.get());
    Raster& raster = bitmap  ? RequestBitmap(picture, *bitmap)
                     : large ? RequestLarge(picture, scale, toScreen)
                             : RequestSmall(picture, scale);
    raster.lastUsed = m_frame;
    return raster.tiles;
}

TextureCache::Raster& TextureCache::RequestBitmap(const PictureRef& picture, const Bitmap& bitmap) {
    Raster* raster = FindWithin(bitmap, {1, 1}, 1, 1);
    if (!raster) raster = &Add(picture, {1, 1}, {});
    if (std::exchange(raster->version, bitmap.Version()) != bitmap.Version()) {
        for (Tile& tile : raster->tiles)
            tile.job = std::make_shared<PaintJob>(picture, tile.toPixels, tile.width, tile.height);
    }
    return *raster;
}

TextureCache::Raster& TextureCache::RequestSmall(const PictureRef& picture, Vec2 scale) {
    // One raster serves a range of scales, and something squashed flat for a moment needs none of its own.
    const double longer = std::max(scale.x, scale.y);
    scale = {std::max(scale.x, longer / 8), std::max(scale.y, longer / 8)};
    const bool fine = m_quality == Quality::High;
    Raster* wanted = FindWithin(*picture, scale, fine ? 1.15 : 0.9, kMostOversize);
    if (!wanted) wanted = &Add(picture, scale * (fine ? 2 : 1.3), {});
    if (wanted->IsReady() || m_patient || !picture->PaintsAnywhere()) return *wanted;
    wanted->lastUsed = m_frame;
    Raster* passable = FindWithin(*picture, scale, 0.5, 8);
    return passable->IsReady() ? *passable : *wanted;
}

TextureCache::Raster& TextureCache::RequestLarge(const PictureRef& picture, Vec2 scale, const Matrix& toScreen) {
    const Sighting sighting{picture.get(), scale.x, scale.y};
    m_largeNow.insert(sighting);
    Raster* wanted = FindWithin(*picture, scale, 1 - 1e-6, 1 + 1e-6);
    if (!wanted && !m_largeBefore.contains(sighting)) wanted = FindWithin(*picture, scale, 0.75, kMostOversize);
    if (!wanted) wanted = &Add(picture, scale, {Fraction(toScreen.tx, toScreen.a), Fraction(toScreen.ty, toScreen.d)});
    if (wanted->IsReady() || m_patient || !picture->PaintsAnywhere()) return *wanted;
    wanted->lastUsed = m_frame;
    Raster* passable = FindWithin(*picture, scale, 0.4, 4);
    return passable->IsReady() ? *passable : *wanted;
}

TextureCache::Raster* TextureCache::FindWithin(const Picture& picture, Vec2 scale, double lowest, double highest) {
    const auto fits = [&](double ratio) { return ratio >= lowest && ratio <= highest; };
    Raster* found = nullptr;
    for (auto [entry, end] = m_rasters.equal_range(&picture); entry != end; ++entry) {
        Raster& raster = entry->second;
        if (!fits(raster.scale.x / scale.x) || !fits(raster.scale.y / scale.y)) continue;
        // A patient frame waits in any case, and takes the newest, however far painting has come.
        if (raster.IsReady() && !m_patient) return &raster;
        found = &raster;
    }
    return found;
}

TextureCache::Raster& TextureCache::Add(const PictureRef& picture, Vec2 scale, Vec2 phase) {
    // A clear pixel all round lets the edges fade instead of being cut.
    const Matrix toGrid{scale.x, 0, 0, scale.y, phase.x, phase.y};
    const Rect area = toGrid.Apply(picture->Bounds()).Grown(1);
    const auto cuts = [](double from, double to) {
        const int first = static_cast<int>(std::floor(from)), length = static_cast<int>(std::ceil(to)) - first;
        const int count = static_cast<int>(std::ceil(length / kTileSide));
        std::vector<int> edges;
        for (int i = 0; i <= count; ++i) edges.push_back(first + length * i / count);
        return edges;
    };
    const std::vector<int> columns = cuts(area.x, area.Right()), rows = cuts(area.y, area.Bottom());

    Raster& raster = m_rasters.emplace(picture.get(), Raster{.picture = picture, .scale = scale})->second;
    for (std::size_t row = 1; row < rows.size(); ++row) {
        for (std::size_t column = 1; column < columns.size(); ++column) {
            Tile& tile = raster.tiles.emplace_back();
            tile.toPixels = Matrix::Translation(Vec2(1 - columns[column - 1], 1 - rows[row - 1])) * toGrid;
            tile.width = columns[column] - columns[column - 1] + 2;
            tile.height = rows[row] - rows[row - 1] + 2;
            tile.job = std::make_shared<PaintJob>(picture, tile.toPixels, tile.width, tile.height);
            if (tile.job->RunsAnywhere()) m_newJobs.push_back(tile.job);
        }
    }
    return raster;
}

void TextureCache::Need(Tile& tile) {
    if (tile.job && std::ranges::count(m_needed, &tile) == 0) m_needed.push_back(&tile);
}

void TextureCache::PaintNeeded() {
    // A frame that waits for a screenful of pictures shows a new scene, and the last one's would stay for their
    // lease: what this frame does not show makes room before anything is painted.
    std::size_t neededBytes = 0;
    for (const Tile* tile : m_needed) neededBytes += 4 * tile->width * tile->height;
    if (static_cast<double>(neededBytes) >= m_screenSize.x * m_screenSize.y * 4) Evict(m_frame);
    std::vector<std::shared_ptr<PaintJob>> shared;
    // Largest first, so that the threads finish together.
    std::ranges::sort(m_needed, std::greater(), [](const Tile* tile) { return tile->width * tile->height; });
    for (const Tile* tile : m_needed) {
        if (tile->job->RunsAnywhere() && !tile->job->IsDone()) shared.push_back(tile->job);
    }
    ParallelFor(shared.size(), [&](std::size_t i) { std::exchange(shared[i], nullptr)->Run(); });
    for (Tile* tile : m_needed) tile->Upload(m_device);
}

void TextureCache::EndFrame() {
    for (const auto& job : std::exchange(m_newJobs, {})) {
        if (job.expired()) continue;
        // A job that is dropped meanwhile is skipped.
        m_background.Add([job] {
            if (const auto live = job.lock()) live->Run();
        });
    }
    int allowance = m_needed.empty() ? kEarlyUploadPixelsPerFrame : kEarlyUploadPixelsPerFrame / 10;
    for (auto& [picture, raster] : m_rasters) {
        for (Tile& tile : raster.tiles) {
            if (allowance <= 0 || !tile.job || !tile.job->IsDone()) continue;
            allowance -= tile.width * tile.height;
            tile.Upload(m_device);
        }
    }

    Evict(m_frame - kLeaseFrames);
}

void TextureCache::Evict(long usedBefore) {
    const auto budget = static_cast<std::size_t>(m_screenSize.x * m_screenSize.y * 4 * kBudgetScreens);
    for (std::size_t bytes = Bytes(); bytes > budget;) {
        const auto oldest =
            std::ranges::min_element(m_rasters, {}, [](const auto& entry) { return entry.second.lastUsed; });
        if (oldest->second.lastUsed >= usedBefore) break;
        bytes -= oldest->second.Bytes();
        m_rasters.erase(oldest);
    }
}

}  // namespace rt
