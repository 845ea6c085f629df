/*
 * Builds screens by name and swaps them. A change makes the new screen, destroys and retires the
 * old one, and only then calls Create on the new. The current screen is static state, which Update
 * and the getters read.
 */
#include "game/screens/GUIManager.h"

#include <utility>

#include "game/screens/IngameGUI.h"
#include "game/screens/MainMenu.h"
#include "game/screens/SelectLevel.h"

namespace game {
namespace {

std::shared_ptr<IGUI> MakeScreen(std::string_view name) {
    if (name == GUIManager::MAIN_MENU) return std::make_shared<MainMenu>();
    if (name == GUIManager::SELECT_LEVEL) return std::make_shared<SelectLevel>();
    if (name == GUIManager::INGAME) return std::make_shared<IngameGUI>();
    throw std::invalid_argument("There is no screen \"" + std::string(name) + "\"");
}

}  // namespace

GUIManager::~GUIManager() {
    // The pointer is cleared first, so during Destroy there is no current screen any more.
    if (const auto screen = std::exchange(m_currentGUI, nullptr)) screen->Destroy();
}

void GUIManager::ChangeGUI(std::string_view name) {
    // Made before the old screen goes, because an unknown name throws here.
    const auto screen = MakeScreen(name);
    DestroyCurrentGUI();
    // Set before Create, so that code run from there already finds this screen as the current one.
    m_currentGUI = screen;
    screen->Create();
}

void GUIManager::DestroyCurrentGUI() {
    if (!m_currentGUI) return;
    m_currentGUI->Destroy();
    // A screen is mostly left by one of its own handlers.
    rt::Runtime::Get().Retire(std::exchange(m_currentGUI, nullptr));
}

void GUIManager::Update() {
    if (m_currentGUI) m_currentGUI->Update();
}

IngameGUI& GUIManager::GetIngameGUI() {
    auto* bar = dynamic_cast<IngameGUI*>(m_currentGUI.get());
    if (!bar) throw std::logic_error("The in-game bar is not the current screen");
    return *bar;
}

ClipRef GUIManager::GetCurrentClip() { return m_currentGUI ? m_currentGUI->GetClip() : nullptr; }

}  // namespace game
