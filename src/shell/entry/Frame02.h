#pragma once

#include "shell/entry/AppFrameBase.h"

namespace shell {

/// The app frame that carries the game.
class frame02 final : public AppFrameBase {
public:
    /// `content` gives the game's root clip.
    explicit frame02(std::function<rt::ClipRef()> content);

private:
    void loadHandler();
    void printError(rt::Event& error);

    std::function<rt::ClipRef()> m_content;
    std::string m_lastError;
    rt::Listener m_loading;
};

}  // namespace shell
