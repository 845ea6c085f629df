#pragma once

#include "runtime/Runtime.h"
#include "shell/Context.h"

namespace app {

constexpr const char* kName = "rumbly";
constexpr const char* kTitle = "Rumbly";
constexpr const char* kContentVariable = "RUMBLY_APP_DIR";

/// Lets the library make the classes that the content places.
void RegisterClasses(rt::Library& library);

/// The whole program on a runtime's stage: the shell's intro, and then the game inside the shell. This is the one
/// place where the two meet.
class App {
public:
    App(rt::Runtime& runtime, rt::Device& device, shell::BuildSettings build = shell::BuildSettings::ofThisBuild());

private:
    shell::Context m_shell;
};

}  // namespace app
