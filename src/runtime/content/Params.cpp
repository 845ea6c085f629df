/*
 * Hands out the words of a content line by key, flag or form, removing what it reads. The typed
 * readers go through Parsed and Text down to Prefixed, so a missing key gives nothing or the
 * fallback, while a malformed value fails. A caller must read all it understands before it calls
 * Finish.
 */
#include "runtime/content/Params.h"

namespace rt {

Params::Params(const Line& line, std::span<const std::string> words)
    : m_line{.words = {words.begin(), words.end()}, .where = line.where, .folders = line.folders} {}

template <class Parser>
auto Params::Parsed(std::string_view key, const char* kind, Parser parse) {
    const auto text = Text(key);
    const auto value = text ? parse(*text) : std::nullopt;
    if (text && !value) Fail("bad " + std::string(kind) + " \"" + *text + "\" for " + std::string(key));
    return value;
}

bool Params::Has(std::string_view key) const {
    const std::string prefix = std::string(key) + '=';
    return std::ranges::any_of(m_line.words, [&](const std::string& word) { return word.starts_with(prefix); });
}

// Takes every copy of the word, so a repeated flag is no error.
bool Params::Flag(std::string_view word) { return std::erase(m_line.words, word) > 0; }

// Takes the first match alone: with "x=1 x=2" the second stays for Finish to refuse.
std::optional<std::string> Params::Prefixed(std::string_view prefix) {
    const auto found =
        std::ranges::find_if(m_line.words, [&](const std::string& word) { return word.starts_with(prefix); });
    if (found == m_line.words.end()) return std::nullopt;
    std::string rest = found->substr(prefix.size());
    m_line.words.erase(found);
    return rest;
}

// The equals sign keeps the key "s" from matching "sx=2".
std::optional<std::string> Params::Text(std::string_view key) { return Prefixed(std::string(key) + '='); }

std::optional<double> Params::Number(std::string_view key) { return Parsed(key, "number", ParseNumber); }

Color Params::ColorOf(std::string_view key, Color fallback) {
    return Parsed(key, "colour", ParseColor).value_or(fallback);
}

std::optional<Vec2> Params::Pair(std::string_view key) {
    return Parsed(key, "pair of numbers", [](std::string_view text) { return ParsePair(text, ','); });
}

// "key=" without a value gives a list of one empty string, since Split keeps empty parts.
std::vector<std::string> Params::List(std::string_view key) {
    const auto text = Text(key);
    return text ? Split(*text, ',') : std::vector<std::string>{};
}

// A word such as "at=3,4" is passed over, as "at=3" is no number.
std::optional<Vec2> Params::BarePair(char separator) {
    for (auto word = m_line.words.begin(); word != m_line.words.end(); ++word) {
        if (const auto pair = ParsePair(*word, separator)) {
            m_line.words.erase(word);
            return pair;
        }
    }
    return std::nullopt;
}

void Params::Finish() const {
    if (!m_line.words.empty()) Fail("\"" + m_line.words.front() + "\" means nothing here");
}

}  // namespace rt
