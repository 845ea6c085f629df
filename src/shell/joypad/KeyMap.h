#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace shell {

enum class Slot { Up, Down, Left, Right, A, B, L1, R1, Start, Select, Count };

/// The keys that the joypad's slots stand for.
class KeyMap {
public:
    struct Key {
        int keyCode = 0;
        int charCode = 0;
        bool pressed = false;
    };

    /// "ARROW", or the slots' keys in order: names in capitals, between commas. An unknown name leaves its slot empty.
    explicit KeyMap(std::string_view style);

    std::optional<Key>& operator[](Slot slot) { return m_keys[static_cast<std::size_t>(slot)]; }

private:
    std::array<std::optional<Key>, static_cast<std::size_t>(Slot::Count)> m_keys;
};

}  // namespace shell
