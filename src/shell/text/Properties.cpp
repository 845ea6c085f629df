/*
 * Parses lines into keys and values while the constructor drains the reader; readFile and
 * readBytes supply that reader and pass the result on through copyInto. The values are in a sorted
 * map, so m_order keeps the order of first reading for toString.
 */
#include "shell/text/Properties.h"

#include "shell/Context.h"
#include "shell/text/StringUtil.h"

namespace shell {
namespace {

/// The next line that is neither blank nor a comment, trimmed.
std::optional<std::string> nextLine(Reader& reader) {
    while (reader.hasNextline()) {
        std::string line = trim(reader.readLine());
        if (!line.empty() && !line.starts_with('#')) return line;
    }
    return std::nullopt;
}

std::vector<std::string> splitAt(const std::string& line, const std::string& separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // An empty separator would match forever, so it yields the whole line as one piece, which the
    // constructor skips.
    for (std::size_t end; !separator.empty() && (end = line.find(separator, start)) != line.npos;) {
        pieces.push_back(line.substr(start, end - start));
        start = end + separator.size();
    }
    pieces.push_back(line.substr(start));
    return pieces;
}

}  // namespace

Properties::Properties(std::optional<Reader> reader, const std::string& spliter) {
    if (!reader) return;
    while (const auto line = nextLine(*reader)) {
        const std::vector<std::string> pieces = splitAt(*line, spliter);
        if (pieces.size() < 2) continue;
        const std::string key = trim(pieces[0]);
        // Further separators turn into spaces: with "=", "a=b=c" gives the value "b c".
        std::string value = trim(trim(pieces[1]) + " " + join({pieces.begin() + 2, pieces.end()}, " "));
        // The backslash gives way to the next line without a space: "one\" and "two" give
        // "onetwo". Blank and comment lines in between are skipped, and at the end of the input
        // the backslash stays.
        while (value.ends_with('\\')) {
            const auto more = nextLine(*reader);
            if (!more) break;
            value.replace(value.size() - 1, 1, *more);
        }
        if (key.empty() || value.empty()) continue;
        // A repeated key keeps its first place but takes the last value.
        if (!m_values.contains(key)) m_order.push_back(key);
        m_values[key] = value;
    }
}

Properties Properties::readFile(const std::filesystem::path& file, const std::string& spliter, Values* output) {
    return Properties(Reader::open(applicationDirectory() / file), spliter).copyInto(output);
}

Properties Properties::readBytes(std::string_view bytes, const std::string& spliter, const std::string& charSet,
                                 Values* output) {
    return Properties(Reader(std::string(withoutMark(bytes)), charSet), spliter).copyInto(output);
}

const Properties& Properties::copyInto(Values* output) const {
    for (const auto& [key, value] : m_values) {
        if (output && output->contains(key)) (*output)[key] = value;
    }
    return *this;
}

std::string Properties::toString() const {
    std::string text;
    for (const std::string& key : m_order) text += key + "=" + m_values.at(key) + "\n";
    return text;
}

}  // namespace shell
