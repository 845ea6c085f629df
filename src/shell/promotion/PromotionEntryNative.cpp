/*
 * Shows each promoted game as one cell of a single merged picture. The first entry made starts the
 * loading, and the rest join the same list. Once the picture is in, the cells are cut in the order
 * of the entries, a few on each frame, and then the waiting callbacks run. A click opens the
 * entry's link.
 */
#include "shell/promotion/PromotionEntryNative.h"

#include <utility>

#include "shell/resources/CallLater.h"
#include "shell/resources/LibRes.h"
#include "shell/resources/ResManager.h"

namespace shell {
namespace {

constexpr int kCellPixels = 256;
constexpr int kCellsPerRow = 4;
constexpr double kScale = 116.0 / kCellPixels;
// Given in unscaled pixels, hence the division: after scaling, 111 by 113 remain visible.
constexpr rt::Rect kVisiblePixels{6, 0, 111 / kScale, 113 / kScale};

/// A merged picture of 64 cells would take several frames' time to cut at once.
constexpr std::size_t kCellsPerFrame = 4;

struct Entries : PerRun<Entries> {
    /// Cuts the cells of the next few entries, and goes on next frame while some have none.
    void cutSome() {
        // Ten entries take three frames, which end at 4, 8 and 10.
        for (const std::size_t end = std::min(all.size(), cut + kCellsPerFrame); cut < end; ++cut)
            all[cut]->showCell(merged->GetPixels(), static_cast<int>(cut));
        if (cut < all.size()) return goOnNextFrame();
        cutting.Remove();
        // The list is emptied before the calls, so a callback can register another one without
        // disturbing this loop.
        for (const auto& call : std::exchange(whenCut, {})) call();
    }
    void goOnNextFrame() {
        // A live listener is kept, or several would cut on the same frame.
        if (!cutting.IsLive()) cutting = scope.EveryFrame([this] { cutSome(); });
    }

    std::vector<std::shared_ptr<PromotionEntryNative>> all;
    std::shared_ptr<const rt::Bitmap> merged;
    std::size_t cut = 0;  ///< The first entries, which have their cells.
    std::vector<std::function<void()>> whenCut;
    rt::Listener cutting;
    rt::Scope scope;
};

}  // namespace

std::shared_ptr<PromotionEntryNative> PromotionEntryNative::create(const std::string& pictureURL, std::string link) {
    Entries& entries = Entries::getInstance();
    entries.all.push_back(std::make_shared<PromotionEntryNative>(std::move(link)));
    if (entries.all.size() > 1) {
        // One made once the picture is in waits for no other.
        if (entries.merged) entries.goOnNextFrame();
        return entries.all.back();
    }

    const auto cutLater = [&entries](Res& res) {
        // Takes the bitmap along, so the later call does not need the resource. The cast throws if
        // the resource is of another kind.
        callLater([&entries, merged = dynamic_cast<ImageRes&>(res).bitmap] {
            entries.merged = merged;
            entries.cutSome();
        });
    };
    ResManager::getInstance().getResAsync(pictureURL, cutLater, {.resFactory = kindOf<ImageRes>});
    return entries.all.front();
}

void PromotionEntryNative::whenCut(std::function<void()> call) {
    Entries& entries = Entries::getInstance();
    // Runs the call at once if no entry is still waiting for its cell; otherwise `cutSome` runs it
    // after the last one.
    if (entries.merged && entries.cut == entries.all.size()) return call();
    entries.whenCut.push_back(std::move(call));
}

PromotionEntryNative::PromotionEntryNative(std::string itsLink) : link(std::move(itsLink)) {
    SetHandCursor(true);
    m_scope.On(*this, rt::event::kClick,
               [this] { rt::IsWebAddress(link) ? device().OpenLink(link) : device().ShowStorePage(link); });
}

void PromotionEntryNative::showCell(const rt::Pixels& merged, int position) {
    rt::Pixels cut(kCellPixels, kCellPixels), cell(kCellPixels, kCellPixels, 0xffffffff);
    cut.CopyFrom(
        merged,
        {position % kCellsPerRow * kCellPixels, position / kCellsPerRow * kCellPixels, kCellPixels, kCellPixels}, 0, 0);
    // Painting the cut onto opaque white keeps the stage from showing through its transparent
    // parts.
    rt::Bitmap(std::move(cut)).Paint(cell, {});
    AddChild(rt::Clip::Create(std::make_shared<rt::Bitmap>(std::move(cell))));
    SetScale(kScale);
    SetClipRect(kVisiblePixels);
}

}  // namespace shell
