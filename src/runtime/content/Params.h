#pragma once

#include <span>

#include "runtime/content/Source.h"

namespace rt {

/// The words of a content line as parameters: `key=value`, bare flags, sizes and points.
/// Reading a word takes it, so that `Finish` can name the ones that nobody understood.
class Params {
public:
    Params(const Line& line, std::span<const std::string> words);

    const std::string& Where() const { return m_line.where; }
    const Folders& GetFolders() const { return m_line.folders; }
    [[noreturn]] void Fail(const std::string& what) const { m_line.Fail(what); }

    bool Has(std::string_view key) const;
    bool Flag(std::string_view word);
    std::optional<std::string> Text(std::string_view key);
    std::string Text(std::string_view key, const std::string& fallback) { return Text(key).value_or(fallback); }
    std::optional<double> Number(std::string_view key);
    double Number(std::string_view key, double fallback) { return Number(key).value_or(fallback); }
    Color ColorOf(std::string_view key, Color fallback);
    /// `key=x,y`
    std::optional<Vec2> Pair(std::string_view key);
    /// `key=a,b,c`; empty when the key is missing.
    std::vector<std::string> List(std::string_view key);
    /// A bare `WIDTHxHEIGHT`.
    std::optional<Vec2> Size() { return BarePair('x'); }
    /// A bare `x,y`.
    std::optional<Vec2> Point() { return BarePair(','); }
    /// The first word left that starts with the prefix.
    std::optional<std::string> Prefixed(std::string_view prefix);

    /// Fails if a word is left.
    void Finish() const;

private:
    std::optional<Vec2> BarePair(char separator);
    template <class Parser>
    auto Parsed(std::string_view key, const char* kind, Parser parse);

    Line m_line;  ///< Its words are those not yet taken.
};

}  // namespace rt
