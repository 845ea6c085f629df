/*
 * Turns a list of key names into key codes by position: the first name fills the first `Slot`, the
 * second the next, and so on. The joypad looks its slots up here and also keeps in each key
 * whether it is held.
 */
#include "shell/joypad/KeyMap.h"

#include <map>

#include "runtime/content/Source.h"
#include "runtime/display/Events.h"

namespace shell {
namespace {

std::map<std::string, int> keyCodes() {
    using namespace rt::key;
    std::map<std::string, int> codes = {{"BACKSPACE", 8}, {"TAB", 9},        {"ENTER", kEnter}, {"SHIFT", 16},
                                        {"CONTROL", 17},  {"ESCAPE", 27},    {"SPACE", kSpace}, {"LEFT", kLeft},
                                        {"UP", kUp},      {"RIGHT", kRight}, {"DOWN", kDown}};
    for (char letter = 'A'; letter <= 'Z'; ++letter) codes[std::string(1, letter)] = letter;
    for (int digit = 0; digit <= 9; ++digit) codes["NUMBER_" + std::to_string(digit)] = '0' + digit;
    // F1 to F12 have consecutive codes, so F5 is `kF1` + 4.
    for (int number = 1; number <= 12; ++number) codes["F" + std::to_string(number)] = kF1 + number - 1;
    return codes;
}

}  // namespace

KeyMap::KeyMap(std::string_view style) {
    const bool isPreset = style == "ARROW";
    const std::map<std::string, int> codes = keyCodes();
    const std::vector<std::string> names = rt::Split(isPreset ? "UP,DOWN,LEFT,RIGHT,Z,X,C,V,ENTER,SPACE" : style, ',');
    // Names beyond the tenth are ignored, and slots beyond the last name stay empty.
    for (std::size_t i = 0; i < std::min(names.size(), m_keys.size()); ++i) {
        // In a custom style Z gets key code 90 and character code 122, the small letter; in the
        // preset its character code is 0.
        if (const auto code = codes.find(names[i]); code != codes.end())
            m_keys[i] = Key{code->second, isPreset ? 0 : std::tolower(code->second)};
    }
}

}  // namespace shell
