#pragma once

// The runtime's everyday names, for all of the game.

#include "runtime/Runtime.h"
#include "runtime/display/Scope.h"

namespace game {

using rt::Clip;
using rt::ClipRef;
using rt::Event;
using rt::Listener;
using rt::MakeClip;
using rt::Scope;
using rt::Vec2;

namespace event = rt::event;

}  // namespace game
