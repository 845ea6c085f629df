#pragma once

#include <string>

namespace game {

/// The table of interface texts: a row for each text id, a column for each language.
class DataBase {
public:
    /// Reads the table, so that a fault in it shows at the start.
    DataBase();

    /// "<none text>" for an id or a language that the table lacks.
    static std::string getLocalizedText(const std::string& id, int language, bool capital);
};

}  // namespace game
