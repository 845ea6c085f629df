/*
 * Reads a table in one pass: characters gather in a cell, a tab or CR hands it to endCell, and LF
 * closes the row. Until the first LF, cells become column names; afterwards they are stored under
 * the name at their position.
 */
#include "shell/text/TabTxtPaser.h"

#include <utility>

#include "shell/text/StringUtil.h"

namespace shell {

std::vector<TabTxtPaser::Row> TabTxtPaser::parse(std::string_view str, std::string_view fieldToXCase) {
    std::vector<std::string> names;
    std::vector<Row> rows;
    Row row;
    std::string cell;
    std::size_t column = 0;
    bool inHeader = true;

    const auto endCell = [&](const std::string& text) {
        if (inHeader) {
            names.push_back(fieldToXCase == "lower" ? toLower(text) : fieldToXCase == "upper" ? toUpper(text) : text);
            return;
        }
        // A skipped cell still advances the column, which keeps later cells under their own names.
        if (column < names.size() && !names[column].starts_with('*')) {
            const auto number = toNumber(text);
            row.insert_or_assign(names[column], number ? Cell(*number) : Cell(text));
        }
        ++column;
    };

    for (const char c : withoutMark(str)) {
        if (c == '\t' || c == '\r') {
            endCell(std::exchange(cell, {}));
        } else if (c == '\n') {
            inHeader = false;
            // Header cells leave column at 0, so the header's LF adds no row.
            if (std::exchange(column, 0) > 0) rows.push_back(std::exchange(row, {}));
        } else if (c != '"') {
            cell += c;
        }
    }
    return rows;
}

}  // namespace shell
