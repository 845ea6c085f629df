/*
 * Loads the workbook of texts once and hands the same document to each caller.
 */
#include "game/text/XMLData.h"

#include "runtime/Runtime.h"

namespace game {

const pugi::xml_document& XMLData::Get() {
    // If loading throws, the static stays uninitialised and the next call tries again.
    static const pugi::xml_document m_data = [] {
        constexpr const char* kFile = "screens/texts.xml";
        pugi::xml_document workbook;
        const auto path = rt::Runtime::Get().ContentFolder() / kFile;
        // Trimming matters because ids are compared exactly.
        const auto result = workbook.load_file(path.c_str(), pugi::parse_default | pugi::parse_trim_pcdata);
        if (!result) throw rt::ContentError(kFile, result.description());
        return workbook;
    }();
    return m_data;
}

}  // namespace game
