/*
 * Checks the table of texts and the captions that content lines turn into. Build registers a
 * symbol, makes it, and lets TextManager move its captions into m_target as text fields.
 * TextManager keeps hold of those captions, so a later SetLanguage reaches them and Destroy takes
 * them away again. The language and the restart count are class-wide, and the tests depend on the
 * values set in the constructor.
 */
#include "game/screens/ScreensTest.h"
#include "game/text/DancingText.h"
#include "game/text/DataBase.h"
#include "game/text/TextManager.h"

namespace game {
namespace {

class TextTest : public ScreensTest {
protected:
    // Class-wide values would otherwise carry over from the test before. The language is set
    // without saving, so the language store is still empty when a test begins.
    TextTest() {
        TextManager::SetLanguage(TextManager::EN, false);
        MultiText::RESTARTS_COUNT = 0;
    }

    /// Builds the captions of these lines of content into the target, and gives what is left of their symbol.
    ClipRef Build(const std::string& lines, bool capital = false) {
        // A library refuses a second clip of the same name, so the counter gives texts1, texts2
        // and so on within one test.
        const std::string name = "texts" + std::to_string(++m_symbols);
        m_runtime.GetLibrary().AddClips("test/" + name + ".clips", "clip " + name + "\n" + lines);
        ClipRef symbol = MakeClip(name);
        TextManager::InitTextInMovieClip(m_target, symbol, capital);
        return symbol;
    }
    auto Field(std::string_view name) { return m_target->ChildAs<rt::TextField>(name); }

    ClipRef m_target = Clip::Create();
    int m_symbols = 0;
};

TEST_F(TextTest, TableGivesTheTextOfAnIdInALanguage) {
    // Languages 0 and -1 still give a text, while 10 and -2 lie outside the table. Ids are matched
    // by exact case, so "play" finds nothing. Capitals apply to Cyrillic as well, but the
    // placeholder for a missing text stays in lower case even when they are asked for.
    const struct {
        const char* id;
        int language;
        bool capital;
        const char* text;
    } cases[] = {
        {"Play", 1, false, "Play"},
        {"Play", 3, true, "ГРАТИ"},
        {"Next_level", 4, false, "Next Level"},
        {"Credits", 8, true, "HAKKINDA"},
        {"Click_on_Rumbly_to_start_moving", 9, false, "Кликни по Рамбли чтобы он поехал"},
        {"Play", 0, false, "Играть"},
        {"Credits", -1, false, "Credits"},
        {"play", 1, false, "<none text>"},
        {"Text id", 1, false, "<none text>"},
        {"", 1, true, "<none text>"},
        {"Play", 10, false, "<none text>"},
        {"Play", -2, false, "<none text>"},
    };
    for (const auto& [id, language, capital, text] : cases)
        EXPECT_EQ(DataBase::getLocalizedText(id, language, capital), text) << id << " in " << language;
}

TEST_F(TextTest, DescriptorsBecomeFieldsCentredOnTheirPlace) {
    const ClipRef symbol = Build(
        "  a = caption 101x31 10,20 text=Play glow=#ff0000 glowStrength=250 shadow=#0000ff priority=Glow\n"
        "  other = empty\n"
        "  b = caption 80x30 text=Close glow=#ff0000 shadow=#0000ff priority=glow\n");

    // Captions leave the symbol, and what is not a caption stays in it.
    EXPECT_THAT(symbol->Children(), testing::ElementsAre(symbol->Child("other")));
    EXPECT_THAT(m_target->Children(), testing::ElementsAre(Field("a"), Field("b")));
    // The field is centred on its place and then rounded down: 10 - 101/2 = -40.5 gives -41, and
    // 20 - 31/2 = 4.5 gives 4.
    EXPECT_EQ(Field("a")->Position(), (Vec2{-41, 4}));
    // The strength is a percentage, so 250 becomes 2.5. It sits in the first filter because
    // priority=Glow puts the glow ahead of the shadow.
    EXPECT_EQ(Field("a")->Filters().at(0).strength, 2.5);
    // The priority is compared by exact case: "glow" does not match, and the blue shadow comes
    // first.
    EXPECT_EQ(Field("b")->Filters().at(0).color.ToRgb(), 0x0000ffu);
}

TEST_F(TextTest, CaptionsFollowTheLanguageWhichIsSavedOnlyWhenAskedAndChanged) {
    Build("  a = caption 200x30 text=Play\n", true);

    TextManager::SetLanguage(7, false);
    EXPECT_EQ(Field("a")->Text(), "SPIELEN");
    // Saving is allowed here, but 7 is already the current language, so nothing is written.
    TextManager::SetLanguage(7);
    EXPECT_TRUE(Stored(kLanguage).empty());
    TextManager::SetLanguage(2);
    EXPECT_EQ(Stored(kLanguage)["langSelected"], 2);

    TextManager::Destroy();
    EXPECT_TRUE(m_target->Children().empty());
}

TEST_F(TextTest, CaptionsOfDiscardedClipsDoNotPileUp) {
    const DMultiText description;
    // The parent is a temporary that is gone after this statement. The weak pointer watches
    // whether TextManager still holds the caption.
    const std::weak_ptr<MultiText> caption = TextManager::AddMultiText(description, *Clip::Create(), false);
    // The change of language meets a caption without a parent and must get past it.
    TextManager::SetLanguage(2, false);
    TextManager::AddMultiText(description, *m_target, false);
    EXPECT_TRUE(caption.expired());
}

TEST_F(TextTest, AWaveRunsThroughADancingCaptionAndEndsAtRest) {
    MultiText::RESTARTS_COUNT = 1;
    Build("  a = caption 200x30 text=WALKTHROUGH dancing\n");
    const auto dancing = DancingText::Of(*m_target);
    EXPECT_FALSE(Field("a")->Visible());
    EXPECT_FALSE(dancing->IsDancing());

    dancing->StartDancing();
    // A second start during the wave must not begin it again; the frame counts below would shift
    // if it did.
    dancing->StartDancing();
    Run(3);
    // After three frames the first letter stands 6 higher and the second 2 higher, so the letters
    // set off one after another. The wave still runs after 3 + 52 = 55 frames and has ended at 56.
    EXPECT_EQ(dancing->Children().at(0)->Y(), -6);
    EXPECT_EQ(dancing->Children().at(1)->Y(), -2);
    Run(52);
    EXPECT_TRUE(dancing->IsDancing());
    Run(1);
    EXPECT_FALSE(dancing->IsDancing());
    for (const ClipRef& letter : dancing->Children()) EXPECT_EQ(letter->Y(), 0);

    // With a count of 2 the new caption dances from the start, without a call to StartDancing.
    MultiText::RESTARTS_COUNT = 2;
    Build("  caption 200x30 text=Play dancing\n");
    EXPECT_TRUE(DancingText::Of(*m_target)->IsDancing());
}

}  // namespace
}  // namespace game
