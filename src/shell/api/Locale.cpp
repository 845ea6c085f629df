/*
 * Looks up the shell's texts in an index keyed by each row's own Chinese cell. `initialize` fills
 * the index and picks the column that `get` reads.
 */
#include "shell/api/Locale.h"

#include <fmt/format.h>

#include "shell/settings/GameInfo.h"
#include "shell/text/StringUtil.h"

namespace shell {
namespace {

constexpr const char* kSourceCode = "zh-cn";

std::string translate(const std::string& str) { return Locale::getInstance().get(str); }

std::string textOf(const TabTxtPaser::Row& row, const std::string& column) {
    const auto cell = row.find(column);
    // The table gives an empty cell as the number 0.
    if (cell == row.end() || cell->second == TabTxtPaser::Cell(0.0)) return "";
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, cell->second);
}

}  // namespace

std::function<std::string(const std::string&)> i18n = translate;

void Locale::initialize(std::string_view str, std::string code) {
    if (code.empty()) code = toLower(device().info.language);
    // Of two rows with the same Chinese text, the later one wins.
    for (const TabTxtPaser::Row& row : TabTxtPaser::parse(str, "lower")) m_cnIndex[textOf(row, kSourceCode)] = row;
    setLangCode(code == kSourceCode ? code : "en");
    // This undoes a replacement made earlier, so set your own `i18n` after this call.
    i18n = translate;
}

std::string Locale::get(const std::string& str) const {
    const auto row = m_cnIndex.find(str);
    if (row == m_cnIndex.end()) return GameInfo::getInstance().isDebug ? "**" + str + "**" : str;
    const std::string translated = textOf(row->second, m_langCode);
    // A row without a text in the chosen language shows the Chinese one.
    return translated.empty() ? str : translated;
}

}  // namespace shell
