/*
 * Prepares places for promotion clips in two stages. Configure reads a slot's settings and lays
 * two boxes of equal size into it, `fake` and above it `hit`. AddAdvertisement then checks the id,
 * fills the slot if it names a clip, and records both in static lists that last until Destroy.
 */
#include "game/screens/Advertisement.h"

#include <fmt/core.h>

#include "runtime/content/Library.h"

namespace game {

void Advertisement::Configure(rt::Params& params) {
    m_id = params.Number("id", m_id);
    m_movieClipName = params.Text("clip", m_movieClipName);
    m_link = params.Text("link", m_link);

    const Vec2 size = params.Size().value_or(Vec2{100, 100});
    const auto addBox = [&](const char* name, const char* fill) {
        const ClipRef box = rt::Runtime::Get().GetLibrary().Make(
            rt::Line{.words = {"rect", fmt::format("{}x{}", size.x, size.y), fill}, .where = params.Where()});
        box->SetName(name);
        AddChild(box);
    };
    addBox("fake", "fill=#fff3d980");
    addBox("hit", "fill=#00000000");
}

void AdvertisementManager::AddAdvertisement(const std::shared_ptr<Advertisement>& slot) {
    // Both checks come before any change, so a refused slot is left as it was. The default id of
    // -1 is refused too, while 0 passes.
    if (slot->m_id < 0) throw std::range_error("id должен быть больше 0");
    const double id = std::trunc(slot->m_id);
    if (std::ranges::any_of(m_arrAdvertisement, [id](const auto& other) { return other->m_id == id; }))
        throw std::range_error(fmt::format("id >>> {} уже использовался", id));

    ClipRef promotion;
    if (slot->m_movieClipName != Advertisement::kNone) {
        promotion = MakeClip(slot->m_movieClipName);
        slot->Child("fake")->SetVisible(false);
        // At the bottom, so that `hit` stays above the promotion.
        slot->AddChildAt(promotion, 0);
    }
    m_arrMovieClipForAdvertisement.push_back(promotion);
    m_arrAdvertisement.push_back(slot);
}

void AdvertisementManager::Destroy() {
    m_arrAdvertisement.clear();
    m_arrMovieClipForAdvertisement.clear();
}

}  // namespace game
