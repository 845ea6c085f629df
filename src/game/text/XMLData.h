#pragma once

#include <pugixml.hpp>

namespace game {

/// The workbook of all interface texts, `screens/texts.xml`.
class XMLData {
public:
    /// Read when first asked for. A missing or malformed workbook is a ContentError.
    static const pugi::xml_document& Get();
};

}  // namespace game
