#pragma once

#include "runtime/RunState.h"
#include "runtime/Runtime.h"
#include "shell/Context.h"

namespace app {

constexpr const char* kName = "rumbly";
constexpr const char* kTitle = "Rumbly";
constexpr const char* kContentVariable = "RUMBLY_APP_DIR";

/// Lets the library make the classes that the content places.
void RegisterClasses(rt::Library& library);

/// The whole program on a runtime's stage: the shell's intro, and then the game inside the shell. This is the one
/// place where the two meet. Each app is a fresh start, however many the runtime has run before: the class-wide state
/// begins as declared, and the shell makes its objects of the run anew.
class App {
public:
    App(rt::Runtime& runtime, rt::Device& device, shell::BuildSettings build = shell::BuildSettings::ofThisBuild());

private:
    /// Made first and gone last, so that it resets the class-wide state before the app starts and after it has ended.
    struct FreshState {
        FreshState() { rt::RunState::ResetAll(); }
        ~FreshState() { rt::RunState::ResetAll(); }
        FreshState(const FreshState&) = delete;
        FreshState& operator=(const FreshState&) = delete;
    };

    FreshState m_fresh;
    shell::Context m_shell;
};

}  // namespace app
