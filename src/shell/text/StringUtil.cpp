/*
 * Holds the text helpers for parsing, with toNumber building on trim and toLower so that blanks
 * and the case of "0X" or hex digits don't matter.
 */
#include "shell/text/StringUtil.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <climits>

#include "runtime/content/Source.h"

namespace shell {
namespace {
std::string shiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& c : shifted) {
        // With from 'A' and to 'a', "C" is 2 past 'A' and becomes "c"; bytes outside the 26
        // letters stay.
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    }
    return shifted;
}
}  // namespace

std::string trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    // For blanks alone the search gives npos, which min cuts to the size. The next line's npos + 1
    // then wraps to 0 and leaves an empty text.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return std::string(text.substr(0, text.find_last_not_of(kBlanks) + 1));
}

std::string toLower(std::string_view text) { return shiftLetters(text, 'A', 'a'); }
std::string toUpper(std::string_view text) { return shiftLetters(text, 'a', 'A'); }

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string_view withoutMark(std::string_view text) { return text.substr(text.starts_with("\xef\xbb\xbf") ? 3 : 0); }

std::optional<double> toNumber(std::string_view text) {
    const std::string bare = toLower(trim(text));
    if (bare.empty()) return 0;
    if (!bare.starts_with("0x")) return rt::ParseNumber(bare);
    unsigned long long value = 0;
    const auto [end, error] = std::from_chars(bare.data() + 2, bare.data() + bare.size(), value, 16);
    // "0x" without digits, "0x1g" and values beyond 64 bits are no numbers.
    if (error != std::errc() || end != bare.data() + bare.size()) return std::nullopt;
    return static_cast<double>(value);
}

int toInteger(double number) { return static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX)); }

}  // namespace shell
