#include "runtime/system/Gif.h"

#include "runtime/system/Decoding.h"

namespace rt {

std::optional<std::string> FirstImageOfGif(std::string_view gif) {
    constexpr std::size_t kScreenFlagsAt = 10, kHeaderBytes = 13, kDescriptorBytes = 10, kCodeSizeBytes = 1;
    const auto byte = [&](std::size_t at) { return at < gif.size() ? static_cast<unsigned char>(gif[at]) : 0; };
    const auto word = [&](std::size_t at) { return byte(at) | byte(at + 1) << 8; };
    const auto paletteBytes = [](unsigned flags) -> std::size_t { return flags & 0x80 ? 6U << (flags & 7) : 0; };
    // Counted blocks up to an empty one. Past the end of the bytes when they are cut short.
    const auto afterBlocks = [&](std::size_t at) {
        while (at < gif.size() && byte(at) != 0) at += 1 + byte(at);
        return at + 1;
    };

    std::size_t at = kHeaderBytes + paletteBytes(byte(kScreenFlagsAt));
    // An extension is a "!", a label, and counted blocks.
    while (byte(at) == '!') at = afterBlocks(at + 2);
    // The decoder reports only the canvas's size, and an image may be far larger.
    if (byte(at) != ',' || IsTooLargeAPicture(word(at + 5), word(at + 7))) return std::nullopt;
    at = afterBlocks(at + kDescriptorBytes + paletteBytes(byte(at + 9)) + kCodeSizeBytes);
    if (at > gif.size()) return std::nullopt;
    return std::string(gif.substr(0, at)) + ';';
}

}  // namespace rt
