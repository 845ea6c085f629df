/*
 * Writes a game's settings as lines of key and value and reads them back, both by walking one
 * table that ties each key to a string member. The file name is derived from the app id, so it is
 * written but ignored on reading. The game's names also have a form of their own, a single string
 * with one language per line, which setGameName reads and getGameName writes.
 */
#include "shell/settings/GameInfo.h"

#include "runtime/content/Source.h"
#include "shell/settings/SystemUtil.h"
#include "shell/text/Properties.h"
#include "shell/text/StringUtil.h"

namespace shell {
namespace {

struct Setting {
    const char* key;
    std::string GameInfo::*field;  ///< Null for the derived file name.
    bool isOptional = false;       ///< Keeps its value when a text lacks it.
};

// The order of the rows is the order of the written lines. A new string setting needs only a
// member and a row here, as both directions use the table.
constexpr Setting kSettings[] = {
    {"app_id", &GameInfo::app_id},
    {"name@zh-TW", &GameInfo::name_zh_TW},
    {"name@zh-CN", &GameInfo::name_zh_CN},
    {"name@en", &GameInfo::name_en},
    {"file_name", nullptr},
    {"aspectRatio", &GameInfo::aspectRatio},
    {"ad_id", &GameInfo::AD_ID, true},
    {"ad_provider", &GameInfo::AD_provider, true},
    {"publish_channel", &GameInfo::pubChannel, true},
    {"managed_id_nuvo", &GameInfo::managedID_nuvo},
    {"managed_id_pelto", &GameInfo::managedID_pelto},
    {"version", &GameInfo::version},
    {"joypad_enabled", &GameInfo::joyPadEnabled, true},
    {"joypad_map", &GameInfo::joyPadSettings, true},
    {"width", &GameInfo::width, true},
    {"height", &GameInfo::height, true},
    {"adPosition", &GameInfo::adPosition, true},
    {"scaleMode", &GameInfo::scaleMode, true},
};

// An index past the last piece gives an empty string, so callers need not check whether a part is
// there.
std::string piece(std::string_view text, char separator, std::size_t index) {
    const std::vector<std::string> pieces = rt::Split(text, separator);
    return index < pieces.size() ? pieces[index] : "";
}

}  // namespace

const std::string& GameInfo::managedID() const { return SystemUtil::isCN() ? managedID_nuvo : managedID_pelto; }
// "com.x.game" gives "game". Without a dot, npos plus one wraps round to 0, and the whole id is
// returned.
std::string GameInfo::file_name() const { return app_id.substr(app_id.rfind('.') + 1); }
// A position "a-b" gives "a" here and "b" for the horizontal part, which is empty if there is no
// dash.
std::string GameInfo::bannerV() const { return piece(adPosition, '-', 0); }
std::string GameInfo::bannerH() const { return piece(adPosition, '-', 1); }

std::string GameInfo::serialize() const {
    std::vector<std::string> lines;
    for (const Setting& setting : kSettings)
        lines.push_back(std::string(setting.key) + "=" + (setting.field ? this->*setting.field : file_name()));
    return join(lines, "\n");
}

void GameInfo::unserialize(std::string_view bytes) {
    const Properties text = Properties::readBytes(bytes, "=");
    for (const Setting& setting : kSettings) {
        const std::string value = text.get(setting.key);
        // For an optional setting, a key with an empty value counts as absent. Any other setting
        // is overwritten even by an empty value, so nothing of it remains from an earlier text.
        if (setting.field && !(setting.isOptional && value.empty())) this->*setting.field = value;
    }
}

void GameInfo::setGameName(std::string_view nameStr) {
    for (const std::string& line : rt::Split(nameStr, '\r')) {
        // "zh-CN: Name" gives the code "zh-cn" and the name "Name"; case and outer spaces do not
        // matter.
        const std::string code = toLower(trim(piece(line, ':', 0))), name = trim(piece(line, ':', 1));
        // Any code that begins with "en" sets the English name, so "en-US" does too. A plain "cn"
        // sets both Chinese names, and a later line can still replace either. Languages that are
        // not mentioned keep their names.
        if (code.starts_with("en")) name_en = name;
        if (code == "zh-cn" || code == "cn") name_zh_CN = name;
        if (code == "zh-tw" || code == "cn") name_zh_TW = name;
    }
}

// Lines are parted by a carriage return alone, which is the separator that setGameName splits on.
std::string GameInfo::getGameName() const {
    return "en:" + name_en + "\rzh-CN:" + name_zh_CN + "\rzh-TW:" + name_zh_TW;
}

}  // namespace shell
