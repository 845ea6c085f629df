#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The debug link's wire format: a 16-bit type, a 32-bit length and a body, all numbers big-endian.

namespace shell {

struct LinkFrame {
    static constexpr unsigned kCommand = 1;     ///< To the app: a string.
    static constexpr unsigned kScreenshot = 2;  ///< To the server: the app id as a string, then a PNG file.

    std::string encode() const;

    unsigned type = 0;
    std::string body;
};

/// A 16-bit count of bytes, then the bytes.
std::string encodeLinkString(std::string_view text);
/// The string that the body begins with; nothing if the body is too short for it.
std::optional<std::string> decodeLinkString(std::string_view body);

/// Gathers frames from bytes that arrive in any portions.
class LinkFrameReader {
public:
    static constexpr std::size_t kMaxBodyBytes = 1 << 20;

    /// The frames that these bytes complete.
    std::vector<LinkFrame> read(std::string_view bytes);
    /// A frame has claimed more than the bound. Nothing after it is read.
    bool isBroken() const { return m_broken; }

private:
    std::string m_buffer;
    bool m_broken = false;
};

}  // namespace shell
