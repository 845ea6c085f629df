#pragma once

#include "game/Types.h"

namespace game {

/// A screen. Making one builds its art and nothing more; `Create` shows it and brings it to life.
class IGUI {
public:
    virtual ~IGUI() = default;

    virtual void Create() = 0;
    virtual void Destroy() = 0;
    virtual void Update() {}

    const ClipRef& GetClip() const { return m_art; }

protected:
    explicit IGUI(std::string_view symbol) : m_art(MakeClip(symbol)) {}

    const ClipRef m_art;
    Scope m_scope;
};

}  // namespace game
