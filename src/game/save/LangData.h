#pragma once

#include "runtime/RunState.h"

namespace game {

/// Reads and writes the chosen language.
struct LangData {
    /// The language id read last.
    static inline int m_textID = 1;
    static inline const rt::RunState s_runState{m_textID};

    /// Reads the language and makes it the current one.
    static void LoadSettings();
    static void SaveSettings(int id);
};

}  // namespace game
