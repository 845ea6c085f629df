#include "shell/promotion/PromotionEntryNative.h"

#include "shell/resources/CallLater.h"
#include "shell/resources/LibRes.h"
#include "shell/resources/ResManager.h"

namespace shell {
namespace {

constexpr int kCellPixels = 256;
constexpr int kCellsPerRow = 4;
constexpr double kScale = 116.0 / kCellPixels;
constexpr rt::Rect kVisiblePixels{6, 0, 111 / kScale, 113 / kScale};

struct Entries : PerRun<Entries> {
    std::vector<std::shared_ptr<PromotionEntryNative>> all;
};

}  // namespace

std::shared_ptr<PromotionEntryNative> PromotionEntryNative::create(const std::string& pictureURL, std::string link) {
    auto& all = Entries::getInstance().all;
    all.push_back(std::make_shared<PromotionEntryNative>(std::move(link)));
    if (all.size() > 1) return all.back();

    const auto cutLater = [&all](Res& res) {
        callLater([&all, merged = dynamic_cast<ImageRes&>(res).bitmap] {
            for (int i = 0; i < std::ssize(all); ++i) all[i]->showCell(merged->GetPixels(), i);
        });
    };
    ResManager::getInstance().getResAsync(pictureURL, cutLater, {.resFactory = kindOf<ImageRes>});
    return all.front();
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
    rt::Bitmap(std::move(cut)).Paint(cell, {});
    AddChild(rt::Clip::Create(std::make_shared<rt::Bitmap>(std::move(cell))));
    SetScale(kScale);
    SetClipRect(kVisiblePixels);
}

}  // namespace shell
