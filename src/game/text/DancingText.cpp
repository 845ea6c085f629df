/*
 * Splits a text field into one field per character and bounces them with a delay that grows along
 * the line. StartDancing hands out the delays and subscribes Dance to every frame. Dance moves
 * each letter by its own state and calls StopDancing on the first frame in which none moves, which
 * ends the subscription.
 */
#include "game/text/DancingText.h"

namespace game {
namespace {

constexpr int m_maxTextYDelta = 5;
constexpr int m_danceSpeed = 2;
constexpr int m_maxDanceCount = 5;
constexpr int kDelayPerLetter = 5;
constexpr double kSpaceWidth = 10;
constexpr const char* kAttachment = "dansing";

}  // namespace

DancingText::DancingText(rt::TextField& source) {
    source.SetVisible(false);
    rt::TextFormat format = source.Format();
    format.shrinkToFit = false;
    double x = 0;
    for (const std::string& character : rt::SplitCharacters(source.Text())) {
        const auto field = rt::TextField::Create();
        field->SetMouseHandling(false);
        field->SetFormat(format);
        field->SetText(character);
        field->SetX(x);
        field->SetAutoSize(rt::TextAlign::Left);
        // A space advances by a fixed 10, not by its measured width: "a b" with an "a" 12 wide
        // puts the letters at 0, 12 and 22.
        x += character == " " ? kSpaceWidth : field->TextWidth();
        AddChild(field);
        m_letters.push_back({field});
    }
}

std::shared_ptr<DancingText> DancingText::Of(rt::Clip& target) {
    const auto found = target.Attachments().find(kAttachment);
    return found == target.Attachments().end() ? nullptr : std::any_cast<std::shared_ptr<DancingText>>(found->second);
}

void DancingText::AttachTo(rt::Clip& target) {
    target.AddChild(shared_from_this());
    // The cast matters: Of reads the entry with any_cast, which throws unless the stored type is
    // exactly this pointer type.
    target.Attachments()[kAttachment] = std::static_pointer_cast<DancingText>(shared_from_this());
}

void DancingText::StartDancing() {
    int delay = 0;
    for (Letter& letter : m_letters) {
        letter.delay = delay;
        letter.turns = 0;
        delay += kDelayPerLetter;
    }
    if (!m_letters.empty() && !IsDancing()) m_everyFrame = m_scope.EveryFrame([this] { Dance(); });
}

void DancingText::StopDancing() {
    for (const Letter& letter : m_letters) letter.field->SetY(0);
    m_everyFrame.Remove();
}

void DancingText::Dance() {
    bool moved = false;
    for (Letter& letter : m_letters) {
        const double y = letter.field->Y();
        // Steps of 2 pass the limit of 5 at 6, so a letter swings between -6 and 6. The fifth turn
        // comes at the same end as the first, and three more steps bring it to exactly 0, where
        // the test for y != 0 lets it rest.
        if (std::abs(y) > m_maxTextYDelta) {
            letter.direction = -letter.direction;
            ++letter.turns;
        }
        // With a delay of 5 the second letter counts 3, 1, -1 and sets off on the third frame.
        letter.delay -= m_danceSpeed;
        const bool swings = letter.delay < 0 && letter.turns < m_maxDanceCount;
        const bool returns = letter.turns >= m_maxDanceCount && y != 0;
        if (swings) letter.delay = 0;
        if (swings || returns) {
            letter.field->SetY(y + letter.direction * m_danceSpeed);
            moved = true;
        }
    }
    if (!moved) StopDancing();
}

}  // namespace game
