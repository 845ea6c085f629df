#pragma once

#include <map>
#include <vector>

#include "shell/text/Reader.h"

namespace shell {

/// Lines of a key, a separator and a value. "#" begins a comment line, and a "\" at a value's end continues it.
class Properties {
public:
    using Values = std::map<std::string, std::string>;

    explicit Properties(std::optional<Reader> reader = std::nullopt, const std::string& spliter = " ");

    /// A relative path lies in the application directory; a missing file is empty. Keys that `output` has already
    /// are copied into it.
    static Properties readFile(const std::filesystem::path& file, const std::string& spliter = " ",
                               Values* output = nullptr);
    static Properties readBytes(std::string_view bytes, const std::string& spliter = " ",
                                const std::string& charSet = "utf-8", Values* output = nullptr);

    /// Empty for a missing key.
    std::string get(const std::string& key) const { return m_values.contains(key) ? m_values.at(key) : ""; }
    /// A line for each key, in the order the keys were first read.
    std::string toString() const;

private:
    const Properties& copyInto(Values* output) const;

    Values m_values;
    std::vector<std::string> m_order;
};

}  // namespace shell
