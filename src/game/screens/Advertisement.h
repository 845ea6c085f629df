#pragma once

#include "game/Types.h"
#include "runtime/RunState.h"

namespace game {

/// A place for a promotion clip. Content writes it as `promotionSlot`.
class Advertisement final : public Clip {
public:
    static constexpr const char* kNone = "default";

    /// Builds the placeholder `fake` and the area `hit` in the given size.
    void Configure(rt::Params& params) override;

    double m_id = -1;
    std::string m_movieClipName = kNone;
    std::string m_link = kNone;  ///< The game opens no link of its own.
};

/// The slots of the main menu, while it shows.
class AdvertisementManager {
public:
    AdvertisementManager() = delete;

    /// Puts the slot's promotion clip into it. A negative or repeated id is a std::range_error.
    static void AddAdvertisement(const std::shared_ptr<Advertisement>& slot);
    /// Forgets the slots. They keep their clips.
    static void Destroy();

private:
    static inline std::vector<std::shared_ptr<Advertisement>> m_arrAdvertisement;
    static inline std::vector<ClipRef> m_arrMovieClipForAdvertisement;  ///< In step with the slots; null for none.
    static inline const rt::RunState s_runState{m_arrAdvertisement, m_arrMovieClipForAdvertisement};
};

}  // namespace game
