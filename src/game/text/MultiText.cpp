/*
 * Builds a caption's text field inside a target clip and lets its text and font be changed later.
 * The target owns the field and the caption holds only a weak pointer, so each later call first
 * checks that the field still exists. A dancing caption also gets a DancingText copy, attached to
 * the same target.
 */
#include "game/text/MultiText.h"

#include "game/text/DancingText.h"
#include "game/text/TextManager.h"

namespace game {

MultiText::MultiText(const DMultiText& description, rt::Clip& target, bool capital)
    : m_textId(description.m_text), m_isCapital(capital) {
    const auto field = rt::TextField::Create();
    m_textField = field;
    field->SetName(description.Name());
    target.AddChild(field);

    // The description is placed by its centre, the field by its corner: a centre of 100, 50 and a
    // size of 81x21 give 59.5, 39.5, floored to 59, 39.
    const rt::Vec2 corner = description.Position() - description.m_size / 2;
    field->SetPosition({std::floor(corner.x), std::floor(corner.y)});
    field->SetSize({std::floor(description.m_size.x), std::floor(description.m_size.y)});
    field->SetFormat(description.Format());
    field->SetText(TextManager::GetText(m_textId, capital));
    field->SetFilters(description.Filters());

    if (description.m_isDancing) {
        // The copy reads the field's text and format on construction, so both must be set by now.
        const auto dancing = std::make_shared<DancingText>(*field);
        if (RESTARTS_COUNT >= 2) dancing->StartDancing();
        dancing->SetPosition(field->Position() + rt::Vec2{5, 0});
        dancing->AttachTo(target);
    }
}

// The text id stays as it was, so the next language change replaces this text with the one from
// the table.
void MultiText::SetText(std::string text) {
    if (const auto field = GetTextField()) field->SetText(std::move(text));
}

void MultiText::SetTextFont(std::string font) {
    const auto field = GetTextField();
    if (!field) return;
    rt::TextFormat format = field->Format();
    format.font = std::move(font);
    format.bold = true;
    field->SetFormat(std::move(format));
}

void MultiText::Destroy() {
    if (const auto field = GetTextField()) field->RemoveFromParent();
    m_textField.reset();
}

}  // namespace game
