#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Geometry.h"

namespace rt {

/// The folders in which a name is looked up before anywhere else, nearest first.
using Folders = std::vector<std::string>;

/// One line of a `.clips` file, with the lines indented under it.
struct Line {
    std::vector<std::string> words;
    std::vector<Line> children;
    std::string where;  ///< "file:line"
    Folders folders;

    [[noreturn]] void Fail(const std::string& what) const;
};

std::vector<Line> ParseLines(std::string_view text, const std::string& file);

using Arguments = std::map<std::string, std::string>;

/// Puts the arguments in place of `$name` and `${name}`. A line that changes looks in the caller's folders first.
std::vector<Line> Substitute(std::vector<Line> lines, const Arguments& arguments, const Folders& caller);

std::vector<std::string> Split(std::string_view text, char separator);
std::optional<double> ParseNumber(std::string_view text);
std::optional<int> ParseInteger(std::string_view text);
/// Two numbers around the separator, as in "10,20" or "40x30".
std::optional<Vec2> ParsePair(std::string_view text, char separator);
/// "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

}  // namespace rt
