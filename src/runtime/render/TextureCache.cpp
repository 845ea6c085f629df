#include "runtime/render/TextureCache.h"

#include "runtime/system/Parallel.h"

namespace rt {
namespace {

constexpr double kLargeArea = 220 * 220;  ///< Screen pixels.
constexpr int kPatchSide = 16;
constexpr int kLeastPatchedArea = 100 * 100;
/// The budget, in screenfuls of pixels. What the current frame shows is kept whatever its size.
constexpr double kBudgetScreens = 14;

std::size_t BytesOf(const Raster& raster) { return static_cast<std::size_t>(raster.width) * raster.height * 4; }

std::vector<Raster::Patch> FindPatches(const Pixels& pixels) {
    if (pixels.width * pixels.height < kLeastPatchedArea) return {{{0, 0, pixels.width, pixels.height}, false}};
    std::vector<Raster::Patch> patches;
    for (int y = 0; y < pixels.height; y += kPatchSide) {
        for (int x = 0; x < pixels.width; x += kPatchSide) {
            const PixelRect cell{x, y, std::min(kPatchSide, pixels.width - x), std::min(kPatchSide, pixels.height - y)};
            // Filtering reads one pixel beyond the cell.
            std::uint32_t any = 0, all = ~0U;
            for (int row = std::max(y - 1, 0); row <= std::min(y + cell.height, pixels.height - 1); ++row) {
                for (int column = std::max(x - 1, 0); column <= std::min(x + cell.width, pixels.width - 1); ++column) {
                    any |= pixels.At(column, row);
                    all &= pixels.At(column, row);
                }
            }
            if (any != 0) patches.push_back({cell, all >> 24 == 255});
        }
    }
    return patches;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : m_renderer(renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0)
        m_maxSide = std::min(info.max_texture_width, 8192);
}

void TextureCache::BeginFrame(Vec2 screenSize, Quality quality) {
    if (screenSize != m_screenSize) {
        m_rasters.clear();
        m_bytes = 0;
    }
    m_screenSize = screenSize;
    m_quality = quality;
    m_largeBefore = std::move(m_largeNow);
    m_largeNow.clear();
    ++m_frame;
    // A new picture may lie at a dead one's address.
    std::erase_if(m_rasters, [&](const auto& entry) {
        const bool dead = entry.second.picture.expired();
        if (dead) m_bytes -= BytesOf(entry.second);
        return dead;
    });
}

const Raster* TextureCache::Request(const PictureRef& picture, const Matrix& toScreen) {
    const Rect bounds = picture->Bounds();
    const double limit = m_maxSide - 4;
    const Vec2 scale{std::clamp(std::hypot(toScreen.a, toScreen.b), 1e-3, limit / bounds.width),
                     std::clamp(std::hypot(toScreen.c, toScreen.d), 1e-3, limit / bounds.height)};
    const bool large = bounds.width * scale.x * bounds.height * scale.y > kLargeArea ||
                       2 * std::max(bounds.width * scale.x, bounds.height * scale.y) > limit;
    const auto* bitmap = dynamic_cast<const Bitmap*>(picture.get());
    Raster& raster = bitmap  ? RequestBitmap(picture, *bitmap)
                     : large ? RequestLarge(picture, scale, toScreen)
                             : RequestSmall(picture, scale);
    raster.lastUsed = m_frame;
    return &raster;
}

Raster& TextureCache::RequestBitmap(const PictureRef& picture, const Bitmap& bitmap) {
    Raster* raster = FindWithin(bitmap, {1, 1}, 1, 1);
    if (!raster) {
        raster =
            &m_rasters.emplace(&bitmap, Raster{.picture = picture, .width = bitmap.Width(), .height = bitmap.Height()})
                 ->second;
        m_bytes += BytesOf(*raster);
    }
    if (!raster->texture || raster->version != bitmap.Version()) {
        raster->version = bitmap.Version();
        raster->patches = FindPatches(bitmap.GetPixels());
        Upload(*raster, bitmap.GetPixels());
    }
    return *raster;
}

Raster& TextureCache::RequestSmall(const PictureRef& picture, Vec2 scale) {
    // Filtering shrinks cleanly by up to two, so one raster serves a range of scales. Something squashed flat for
    // a moment makes do with the raster that it has.
    const double longer = std::max(scale.x, scale.y);
    scale = {std::max(scale.x, longer / 8), std::max(scale.y, longer / 8)};
    const bool fine = m_quality == Quality::High;
    if (Raster* raster = FindWithin(*picture, scale, fine ? 1.15 : 0.9, 2.3)) return *raster;
    return Add(picture, scale * (fine ? 2 : 1.3), {});
}

Raster& TextureCache::RequestLarge(const PictureRef& picture, Vec2 scale, const Matrix& toScreen) {
    const Sighting sighting{picture.get(), scale.x, scale.y};
    m_largeNow.insert(sighting);
    if (Raster* exact = FindWithin(*picture, scale, 1 - 1e-6, 1 + 1e-6)) return *exact;
    if (!m_largeBefore.contains(sighting)) {
        if (Raster* near = FindWithin(*picture, scale, 0.75, 2.3)) return *near;
    }
    const auto fraction = [](double at, double direction) {
        return (direction < 0 ? -at : at) - std::floor(direction < 0 ? -at : at);
    };
    return Add(picture, scale, {fraction(toScreen.tx, toScreen.a), fraction(toScreen.ty, toScreen.d)});
}

Raster* TextureCache::FindWithin(const Picture& picture, Vec2 scale, double lowest, double highest) {
    const auto fits = [&](double ratio) { return ratio >= lowest && ratio <= highest; };
    for (auto [entry, end] = m_rasters.equal_range(&picture); entry != end; ++entry) {
        const Matrix& has = entry->second.toPixels;
        if (fits(has.a / scale.x) && fits(has.d / scale.y)) return &entry->second;
    }
    return nullptr;
}

Raster& TextureCache::Add(const PictureRef& picture, Vec2 scale, Vec2 phase) {
    // A clear pixel all round lets the edges fade instead of being cut.
    const Rect area = Matrix{scale.x, 0, 0, scale.y, phase.x, phase.y}.Apply(picture->Bounds());
    const Vec2 corner{std::floor(area.x) - 1, std::floor(area.y) - 1};
    Raster& raster =
        m_rasters
            .emplace(picture.get(), Raster{.picture = picture,
                                           .toPixels = {scale.x, 0, 0, scale.y, phase.x - corner.x, phase.y - corner.y},
                                           .width = static_cast<int>(std::ceil(area.Right() - corner.x)) + 1,
                                           .height = static_cast<int>(std::ceil(area.Bottom() - corner.y)) + 1})
            ->second;
    m_bytes += BytesOf(raster);
    m_pending.push_back(&raster);
    return raster;
}

void TextureCache::PaintPending() {
    if (m_pending.empty()) return;
    // Largest first, so that the threads finish together.
    std::ranges::sort(m_pending, std::greater(), [](const Raster* raster) { return BytesOf(*raster); });
    std::vector<Pixels> painted(m_pending.size());
    const auto paint = [&](std::size_t i, bool anywhere) {
        Raster& raster = *m_pending[i];
        const PictureRef picture = raster.picture.lock();
        if (picture->PaintsAnywhere() != anywhere) return;
        painted[i] = Pixels(raster.width, raster.height);
        picture->Paint(painted[i], raster.toPixels);
        raster.patches = FindPatches(painted[i]);
    };
    ParallelFor(m_pending.size(), [&](std::size_t i) { paint(i, true); });
    for (std::size_t i = 0; i < m_pending.size(); ++i) {
        paint(i, false);
        Upload(*m_pending[i], painted[i]);
        painted[i] = {};
    }
    m_pending.clear();
}

void TextureCache::Upload(Raster& raster, const Pixels& pixels) {
    if (!raster.texture)
        raster.texture.reset(SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                               raster.width, raster.height));
    if (raster.texture) SDL_UpdateTexture(raster.texture.get(), nullptr, pixels.data.data(), pixels.width * 4);
}

void TextureCache::EndFrame() {
    const auto budget = static_cast<std::size_t>(m_screenSize.x * m_screenSize.y * 4 * kBudgetScreens);
    while (m_bytes > budget) {
        const auto oldest =
            std::ranges::min_element(m_rasters, {}, [](const auto& entry) { return entry.second.lastUsed; });
        if (oldest->second.lastUsed == m_frame) break;
        m_bytes -= BytesOf(oldest->second);
        m_rasters.erase(oldest);
    }
}

}  // namespace rt
