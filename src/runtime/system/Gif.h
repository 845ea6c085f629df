#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rt {

/// The GIF up to the end of its first image, which is all that a still picture shows, and then the end mark: what
/// comes after that image is never read. Nothing when that image is not whole, or beyond the bounds of a picture.
std::optional<std::string> FirstImageOfGif(std::string_view gif);

}  // namespace rt
