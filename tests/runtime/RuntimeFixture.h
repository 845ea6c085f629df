#pragma once

#include <gmock/gmock.h>

#include "runtime/Runtime.h"
#include "runtime/content/Library.h"
#include "runtime/display/Scope.h"

namespace rt {

/// A runtime whose content the test writes.
class RuntimeTest : public testing::Test {
protected:
    /// Defines the clips, and puts the one called "main" on the stage.
    ClipRef Show(const std::string& clips) {
        runtime.GetLibrary().AddClips("test.clips", clips);
        ClipRef clip = MakeClip("main");
        stage.AddChild(clip);
        return clip;
    }

    void Run(int ticks) {
        for (int i = 0; i < ticks; ++i) runtime.Tick();
    }

    /// A callback that adds its word to `log`.
    Callback Note(const std::string& word) {
        return [this, word] { log += (log.empty() ? "" : " ") + word; };
    }

    Runtime runtime{{}};
    Stage& stage = runtime.GetStage();
    Scope scope;
    std::string log;
};

}  // namespace rt
