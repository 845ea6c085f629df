/*
 * Holds the current language and the list of captions, and rewrites them when the language
 * changes. Captions are made from descriptors, and each looks up its text through GetText with the
 * language of that moment. The list shares ownership of the captions but not of their fields,
 * which can vanish with their clips.
 */
#include "game/text/TextManager.h"

#include "game/helpers/Descriptors.h"
#include "game/save/LangData.h"
#include "game/text/DataBase.h"

namespace game {

void TextManager::InitTextInMovieClip(const rt::ClipRef& target, const rt::ClipRef& textSymbol, bool capital) {
    if (!target) return;
    ConsumeDescriptors<DMultiText>(textSymbol,
                                   [&](const auto& description) { AddMultiText(*description, *target, capital); });
}

std::shared_ptr<MultiText> TextManager::AddMultiText(const DMultiText& description, rt::Clip& target, bool capital) {
    // Captions whose clips are gone are dropped here, so the list doesn't grow from screen to
    // screen.
    std::erase_if(m_arrMultiText, [](const auto& caption) { return !caption->GetTextField(); });
    return m_arrMultiText.emplace_back(std::make_shared<MultiText>(description, target, capital));
}

std::string TextManager::GetText(const std::string& id, bool capital) {
    // The first cell of a row holds the id, so language 1 is read from the cell at index 2.
    return DataBase::getLocalizedText(id, m_currTextId, capital);
}

void TextManager::SetLanguage(int id, bool save) {
    if (id == m_currTextId) return;
    // Must come before the loop, since GetText reads it.
    m_currTextId = id;
    for (const auto& caption : m_arrMultiText) {
        caption->SetTextFont("Calibri");
        caption->SetText(GetText(caption->GetText(), caption->IsCapital()));
    }
    if (save) LangData::SaveSettings(id);
}

void TextManager::Destroy() {
    for (const auto& caption : m_arrMultiText) caption->Destroy();
    m_arrMultiText.clear();
}

}  // namespace game
