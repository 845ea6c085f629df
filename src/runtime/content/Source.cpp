/*
 * Turns content text into a tree of lines and holds the small parsers for their words. ParseLines
 * cuts the text into rows, SplitWords breaks each into words, and the indentation decides whose
 * children a line joins. Substitute fills arguments into such a tree. The number, pair and colour
 * parsers return nothing for bad text, while errors in the layout of a line throw ContentError
 * with its place.
 */
#include "runtime/content/Source.h"

#include <charconv>
#include <filesystem>
#include <utility>

#include "runtime/display/Clip.h"

namespace rt {
namespace {

template <class Number, class... Base>
std::optional<Number> Parse(std::string_view text, Base... base) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void SplitWords(std::string_view text, Line& line) {
    std::string word;
    bool quoted = false;
    const auto endWord = [&] {
        if (!word.empty()) line.words.push_back(std::exchange(word, {}));
    };
    for (const char c : text) {
        // Quotes may stand inside a word and are dropped: text="a b" becomes the one word text=a
        // b.
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == '#' && word.empty()) {
            // A hash opens a comment only at the start of a word, so "color=#f00" stays whole.
            break;
        } else if (!quoted && (c == ' ' || c == '\r' || c == '|')) {
            // The bar is a word of its own even without spaces: "a|b" gives three words.
            endWord();
            if (c == '|') line.words.emplace_back("|");
        } else if (!quoted && c == '\t') {
            line.Fail("a tab; use spaces");
        } else {
            word += c;
        }
    }
    if (quoted) line.Fail("a quote is not closed");
    endWord();
}

bool SubstituteWord(std::string& word, const Arguments& arguments) {
    bool changed = false;
    for (std::size_t at = word.find('$'); at != word.npos; at = word.find('$', at)) {
        const bool braced = at + 1 < word.size() && word[at + 1] == '{';
        const std::size_t start = at + 1 + braced;
        std::size_t end = start;
        while (end < word.size() && std::isalnum(static_cast<unsigned char>(word[end]))) ++end;
        const auto found = arguments.find(word.substr(start, end - start));
        if (found == arguments.end()) {
            at = end;
            continue;
        }
        // With w as 12, "${w}px" has start 2 and end 3, so four characters are replaced and "12px"
        // results.
        word.replace(at, end + braced - at, found->second);
        // Goes on behind the value, so a dollar sign in it is not filled in again.
        at += found->second.size();
        changed = true;
    }
    return changed;
}

}  // namespace

void Line::Fail(const std::string& what) const { throw ContentError(where, what); }

std::vector<Line> ParseLines(std::string_view text, const std::string& file) {
    const std::string folder = std::filesystem::path(file).parent_path();
    std::vector<Line> top;
    struct Level {
        std::size_t indent;
        std::vector<Line>* lines;
    };
    std::vector<Level> open{{0, &top}};
    int number = 0;
    for (const std::string& row : Split(text, '\n')) {
        Line line{.where = file + ":" + std::to_string(++number), .folders = {folder}};
        SplitWords(row, line);
        if (line.words.empty()) continue;
        const std::size_t indent = row.find_first_not_of(' ');
        // Points into the last line's children. That line stays put meanwhile, since this level is
        // closed before the vector that holds the line grows.
        if (indent > open.back().indent && !open.back().lines->empty())
            open.push_back({indent, &open.back().lines->back().children});
        while (indent < open.back().indent) open.pop_back();
        // With levels 0 and 4 open, an indent of 2 closes 4 and then differs from 0.
        if (indent != open.back().indent) line.Fail("the indentation matches no line above");
        open.back().lines->push_back(std::move(line));
    }
    return top;
}

std::vector<Line> Substitute(std::vector<Line> lines, const Arguments& arguments, const Folders& caller) {
    if (arguments.empty()) return lines;
    for (Line& line : lines) {
        bool changed = false;
        for (std::string& word : line.words) changed |= SubstituteWord(word, arguments);
        // A name that came in as an argument is looked up in the caller's folders first.
        if (changed) line.folders.insert(line.folders.begin(), caller.begin(), caller.end());
        // An argument may be empty, which removes a word that consists of its parameter alone.
        std::erase(line.words, "");
        if (line.words.empty()) line.Fail("nothing is left of the line once its parameters are filled in");
        line.children = Substitute(std::move(line.children), arguments, caller);
    }
    return lines;
}

// Keeps empty parts: "a,,b" gives three, and an empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::optional<double> ParseNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto number = Parse<double>(text);
    // from_chars also reads "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<int> ParseInteger(std::string_view text) { return Parse<int>(text); }

std::optional<Vec2> ParsePair(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == text.npos) return std::nullopt;
    const auto x = ParseNumber(text.substr(0, at)), y = ParseNumber(text.substr(at + 1));
    return x && y ? std::optional(Vec2{*x, *y}) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    std::string digits(text.substr(1));
    if (digits.size() <= 4) {
        // Doubles each digit from the back, so the positions still to come do not shift: "f80"
        // becomes "ff8800".
        for (std::size_t i = digits.size(); i-- > 0;) digits.insert(i, 1, digits[i]);
    }
    if (digits.size() == 6) digits += "ff";
    const auto value = Parse<unsigned>(digits, 16);
    if (digits.size() != 8 || !value) return std::nullopt;
    // The low byte is the alpha: "#ff880080" gives ff8800 and 128/255, about 0.5.
    return Color::Rgb(*value >> 8, (*value & 255) / 255.0);
}

}  // namespace rt
