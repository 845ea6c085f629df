#pragma once

#include "shell/Context.h"
#include "shell/text/TabTxtPaser.h"

namespace shell {

/// Translates one of the shell's texts, which are written in Chinese. It can be replaced.
extern std::function<std::string(const std::string&)> i18n;

/// The translation table. It is empty until `initialize` is given one.
class Locale : public PerRun<Locale> {
public:
    /// `str` is a tab table with a column for each language. Any code but "zh-cn" means "en"; none means the device's.
    void initialize(std::string_view str, std::string code = "");
    void setLangCode(std::string code) { m_langCode = std::move(code); }
    /// A text that the table lacks comes back as it is; in debug mode, between "**".
    std::string get(const std::string& str) const;

private:
    std::string m_langCode;
    std::map<std::string, TabTxtPaser::Row> m_cnIndex;
};

}  // namespace shell
