#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/display/Pixels.h"

namespace rt {

constexpr int kMaxPictureSide = 4096;
constexpr long kMaxPicturePixels = 2048L * 2048;

inline bool IsTooLargeAPicture(int width, int height) {
    return width > kMaxPictureSide || height > kMaxPictureSide || long{width} * height > kMaxPicturePixels;
}

/// A PNG, a JPEG or a GIF's first image; the rest of a GIF is never read. Nothing for any other bytes, or for a picture
/// beyond the bounds above. May run on any thread.
std::optional<Pixels> DecodePicture(std::string_view bytes);

/// Gives UTF-8. Bytes that the encoding does not explain are kept as they are.
std::string DecodeText(std::string_view bytes, const std::string& encoding);

}  // namespace rt
