#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

std::string trim(std::string_view text);
/// Both change the ASCII letters only.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
/// Drops the byte order mark that some editors and servers put before UTF-8.
std::string_view withoutMark(std::string_view text);

/// A decimal or "0x" number, with any blanks around it. Blanks alone read as 0.
std::optional<double> toNumber(std::string_view text);
/// Drops the fraction, and stops at the ends of the range.
int toInteger(double number);

}  // namespace shell
