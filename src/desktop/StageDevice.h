#pragma once

#include "desktop/AlertDialog.h"
#include "runtime/Runtime.h"
#include "runtime/render/Renderer.h"

namespace desktop {

/// A device that reaches nothing beyond the stage: it opens no window and no link, and writes no file.
class StageDevice : public rt::Device {
public:
    /// The renderer is asked for only when a screenshot is taken.
    explicit StageDevice(std::function<rt::Renderer&()> renderer) : m_renderer(std::move(renderer)) {}

    rt::Pixels DrawStage(const rt::Matrix& toPixels, int width, int height) override {
        return m_renderer().Snapshot(rt::GetStage(), toPixels, width, height, rt::Color::Rgb(0x000000));
    }
    void ShowAlert(rt::Alert alert) override { ShowAlertDialog(std::move(alert)); }

private:
    std::function<rt::Renderer&()> m_renderer;
};

}  // namespace desktop
