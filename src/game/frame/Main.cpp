/*
 * Waits for the stage, then loads the saved game, makes the Game and updates it each frame. It
 * also passes star counts and promotion clips on to the host's services, which are static so that
 * other code can reach them without a Main.
 */
#include "game/frame/Main.h"

#include "game/frame/Game.h"
#include "game/save/GameData.h"

namespace game {
namespace {
const std::string kPortalDomain = "pallune.example";
const std::string kPortalApiAddress = "https://www.pallune.example/api";
}  // namespace

Main::Main(Host host) {
    s_host = std::move(host);
    m_scope.On(*this, event::kAddedToStage, [this] { Start(); });
}

Main::~Main() {
    // The game goes first, while the host and the portal are still there for it.
    m_game.reset();
    s_host = {};
    pallune.reset();
    m_atPallune = false;
}

void Main::Start() {
    // Clearing first makes the start happen once, and leaves the scope free for the frame handler
    // below.
    m_scope.Clear();
    if (isUrl(s_host.address, {kPortalDomain})) ConnectToPortal();
    GameData::LoadGame(true);
    m_scope.EveryFrame([this] {
        if (m_game) m_game->Update();
    });
    m_game = std::make_unique<Game>(*this);
}

void Main::sdk_manage(const ClipRef& clip, const std::string& type) {
    if (s_host.sdk_manage) s_host.sdk_manage(clip, type);
}

bool Main::isUrl(std::string_view address, const std::vector<std::string>& domains) {
    const std::size_t scheme = address.find("://");
    if (scheme == address.npos) return false;
    std::string_view host = address.substr(scheme + 3);
    host = host.substr(0, host.find('/'));
    const std::size_t lastDot = host.rfind('.');
    // Keeps the last two labels: a.b.c becomes b.c. For b.c the second search finds nothing, and
    // npos + 1 wraps to 0, so nothing is cut.
    if (lastDot != host.npos && lastDot > 0) host.remove_prefix(host.rfind('.', lastDot - 1) + 1);
    return std::ranges::find(domains, host) != domains.end();
}

void Main::ConnectToPortal() {
    m_atPallune = true;
    const auto given = s_host.pageParameters.find("pallune_api_path");
    if (s_host.openPortal)
        pallune = s_host.openPortal(given != s_host.pageParameters.end() ? given->second : kPortalApiAddress);
    if (pallune) pallune->Connect();
}

void Main::SendFindedStart() {
    if (m_atPallune && pallune) pallune->SubmitStatistic("StarsFound", LevelManager::GetStarsCount());
}

}  // namespace game
