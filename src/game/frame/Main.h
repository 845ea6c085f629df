#pragma once

#include "game/Types.h"
#include "game/frame/Host.h"
#include "runtime/RunState.h"

namespace game {

class Game;

/// Holds the whole picture of the game, makes the `Game` once it is on the stage, and runs it every frame.
class Main final : public Clip {
public:
    explicit Main(Host host);
    ~Main() override;

    /// Hands a promotion button to the host.
    static void sdk_manage(const ClipRef& clip, const std::string& type = "promotion");
    /// Tells the portal the star count, when the game runs on the portal.
    static void SendFindedStart();
    /// Whether the last two labels of the address's host are one of the domains.
    static bool isUrl(std::string_view address, const std::vector<std::string>& domains);

private:
    void Start();
    static void ConnectToPortal();

    static inline Host s_host;
    static inline std::shared_ptr<PortalApi> pallune;
    static inline bool m_atPallune = false;
    static inline const rt::RunState s_runState{s_host, pallune, m_atPallune};

    std::unique_ptr<Game> m_game;
    Scope m_scope;
};

}  // namespace game
