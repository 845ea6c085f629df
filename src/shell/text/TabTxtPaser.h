#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace shell {

/// A table of tab-separated cells in rows that end in CR LF. The first row names the columns.
struct TabTxtPaser {
    /// A number if the cell reads as one; an empty cell is 0.
    using Cell = std::variant<double, std::string>;
    using Row = std::map<std::string, Cell>;

    /// `fieldToXCase` is "lower" or "upper" to change the columns' names. Columns that begin with "*" and cells
    /// beyond the last column are left out.
    static std::vector<Row> parse(std::string_view str, std::string_view fieldToXCase = "");
};

}  // namespace shell
