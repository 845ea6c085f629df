#pragma once

namespace game {

/// Reads and writes the player's progress.
struct GameData {
    static void SaveGame();
    static void LoadGame(bool languageOnly = false);
};

}  // namespace game
