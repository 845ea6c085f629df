#include "game/text/DataBase.h"

#include "game/text/XMLData.h"
#include "runtime/display/TextField.h"

namespace game {
namespace {

constexpr int kTextsWorksheet = 3;
/// Two column widths and the header come before the first row of texts.
constexpr int offset = 3;

/// An empty node when there is none.
pugi::xml_node ChildAt(pugi::xml_node parent, long index) {
    pugi::xml_node child = index < 0 ? pugi::xml_node() : parent.first_child();
    while (child && index-- > 0) child = child.next_sibling();
    return child;
}

std::string TextOf(pugi::xml_node cell) { return cell.first_child().child_value(); }

}  // namespace

DataBase::DataBase() { XMLData::Get(); }

std::string DataBase::getLocalizedText(const std::string& id, int language, bool capital) {
    const pugi::xml_node table = ChildAt(XMLData::Get().document_element(), kTextsWorksheet).first_child();
    for (pugi::xml_node row = ChildAt(table, offset); row; row = row.next_sibling()) {
        if (TextOf(row.first_child()) != id) continue;
        const pugi::xml_node cell = ChildAt(row, language + 1L);
        if (!cell) break;
        return capital ? rt::ToUpperCase(TextOf(cell)) : TextOf(cell);
    }
    return "<none text>";
}

}  // namespace game
