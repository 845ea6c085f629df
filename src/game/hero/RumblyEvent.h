#pragma once

#include "game/Types.h"

namespace game {

/// What the hero tells its listeners.
struct RumblyEvent : Event {
    static constexpr std::string_view START = "rumblyStart";
    static constexpr std::string_view STOP = "rumblyStop";
    static constexpr std::string_view PEDAL_DOWN = "pedalDown";
    static constexpr std::string_view TELEPORTING = "teleporting";

    using Event::Event;
};

}  // namespace game
