#include "runtime/render/Tile.h"

namespace rt {
namespace {

// A patch is a rectangle for the driver to draw, which costs it more than the clear pixels of a larger one.
constexpr int kPatchSide = 32;
constexpr int kLeastPatchedArea = 100 * 100;

std::vector<Patch> FindPatches(const Pixels& pixels) {
    const int right = pixels.width - 1, bottom = pixels.height - 1;
    if (pixels.width * pixels.height < kLeastPatchedArea) return {{{1, 1, right - 1, bottom - 1}, false}};
    std::vector<Patch> patches;
    for (int y = 1; y < bottom; y += kPatchSide) {
        for (int x = 1; x < right; x += kPatchSide) {
            const PixelRect cell{x, y, std::min(kPatchSide, right - x), std::min(kPatchSide, bottom - y)};
            // Filtering reads one pixel beyond the cell.
            std::uint32_t any = 0, all = ~0U;
            for (int row = y - 1; row <= y + cell.height; ++row) {
                for (int column = x - 1; column <= x + cell.width; ++column) {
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

void PaintJob::Run() {
    std::call_once(m_once, [this] {
        m_pixels = Pixels(m_width, m_height);
        m_picture->Paint(m_pixels, m_toPixels);
        m_patches = FindPatches(m_pixels);
        // The driver would swap red and blue itself, several times more slowly and on the main thread.
        for (std::uint32_t& pixel : m_pixels.data)
            pixel = (pixel & 0xff00ff00) | (pixel >> 16 & 0xff) | (pixel & 0xff) << 16;
        m_done = true;
    });
}

void Tile::Upload(SDL_Renderer* device) {
    static std::atomic<std::uint64_t> uploads = 0;
    upload = ++uploads;
    job->Run();
    patches = std::move(job->m_patches);
    if (!texture && !patches.empty())
        texture.reset(SDL_CreateTexture(device, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height));
    if (texture) SDL_UpdateTexture(texture.get(), nullptr, job->m_pixels.data.data(), width * 4);
    job.reset();
}

}  // namespace rt
