/*
 * Adds two flames on each frame once preFlameTime has run out. Each flame removes itself after its
 * last frame, so the fire keeps no list of them.
 */
#include "game/effects/Fire.h"

namespace game {
namespace {
constexpr int kFlamesPerFrame = 2;
}  // namespace

Fire::Fire(rt::Rect border, double scale) : m_border(border), m_scale(scale) {
    m_scope.EveryFrame([this] { Step(); });
}

void Fire::Step() {
    // With a value of 3, three frames pass without flames and the fourth brings the first two.
    if (preFlameTime > 0) {
        --preFlameTime;
        return;
    }
    ++flameTime;
    for (int i = 0; i < kFlamesPerFrame; ++i) {
        const ClipRef flame = MakeClip("fireParticle");
        flame->SetScale(m_scale * (1 + rt::Random()));
        flame->RemoveAtLastFrame();
        flame->SetPosition({m_border.x + m_border.width * rt::Random(), m_border.y + m_border.height * rt::Random()});
        AddChild(flame);
    }
}

}  // namespace game
