#pragma once

#include "shell/entry/KelGameEntry.h"

namespace rt {
class Library;
}

namespace shell {

/// Lets the library make the shell's classes that content may place.
void registerClasses(rt::Library& library);

/// Loads the second stage while the intro plays, and boots when both are done.
class KelGameEntry_STL_AND : public KelGameEntry {
public:
    using KelGameEntry::KelGameEntry;

protected:
    void onVideoLastFrame() override;
    void onPreloadVideoLoaded() override;

private:
    void requestBoot();

    bool m_secondStageLoaded = false;
    bool m_introEnded = false;
};

/// The entry for the platform that is built for.
class TargetEntry : public KelGameEntry_STL_AND {
public:
    using KelGameEntry_STL_AND::KelGameEntry_STL_AND;
};

/// The app's entry.
class kelsdk_GTMain final : public TargetEntry {
public:
    /// Puts the entry on the stage. `makeGame` gives the game's root clip, once the intro is over.
    static void launch(std::function<rt::ClipRef()> makeGame);

    kelsdk_GTMain() : TargetEntry("shellIntro") {}
};

}  // namespace shell
