/*
 * Adds up the time between updates and turns it into a frame rate whenever avgCount has run down.
 */
#include "game/frame/FpsCounter.h"

#include "runtime/display/TextField.h"

namespace game {
namespace {
long ReadTimer() { return static_cast<long>(rt::Runtime::Get().Milliseconds()); }
}  // namespace

FpsCounter::FpsCounter() : m_text(rt::TextField::Create()), oldT(ReadTimer()) {
    m_text->SetFormat({.size = 25, .color = rt::Color::Rgb(0xFFFFFF)});
    m_clip->AddChild(m_text);
    m_clip->SetMouseHandling(false);
}

void FpsCounter::Update() {
    const long now = ReadTimer();
    // The sum is in milliseconds, and avgCount counts the frames.
    mfpsCount += static_cast<int>(now - oldT);
    if (avgCount < 1) {
        // 30 frames in 1250 ms give 24, which is below 25 and lowers High to Medium. The max
        // avoids a division by zero when the clock has not moved.
        LAST_FPS = std::floor(1000.0 * kFramesPerReading / std::max(mfpsCount, 1) + 0.5);
        m_text->SetText(std::to_string(static_cast<int>(LAST_FPS)));
        if (LAST_FPS < 25 && rt::GetStage().GetQuality() == rt::Quality::High)
            rt::GetStage().SetQuality(rt::Quality::Medium);
        avgCount = kFramesPerReading;
        mfpsCount = 0;
    }
    --avgCount;
    oldT = now;
}

}  // namespace game
