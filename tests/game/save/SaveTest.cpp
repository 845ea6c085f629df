/*
 * Starts the game again and again over one data folder and checks what the stores hold and what
 * the managers read back. A test either changes state through the managers or plants raw JSON with
 * Store, and then calls StartGame. That call resets the class-wide state, so what is seen
 * afterwards comes from the stores or from defaults.
 */
#include "game/save/GameData.h"
#include "game/screens/ScreensTest.h"
#include "game/text/TextManager.h"
#include "runtime/system/Log.h"

namespace game {
namespace {

using nlohmann::json;
using SaveTest = ScreensTest;

TEST_F(SaveTest, ProgressAndLanguageComeBackAtTheNextStart) {
    StartGame();
    const LevelManager::Flags none{};
    EXPECT_EQ(Stored(kProgress),
              (json{{"visits", 1}, {"m_levelOpened", 1}, {"m_questWheel", none}, {"m_questRumbly", none}}));
    EXPECT_EQ(Stored(kLanguage), (json{{"visits", 1}, {"langSelected", 1}}));

    Levels().SetLevelOpened(5);
    Levels().GetQuestWheel()[2] = Levels().GetQuestRumbly()[13] = true;
    GameData::SaveGame();
    TextManager::SetLanguage(6);
    // The second argument keeps this change out of the store, so the next start must return to 6,
    // the language saved just before.
    TextManager::SetLanguage(2, false);

    StartGame();
    EXPECT_EQ(Levels().GetLevelOpened(), 5);
    EXPECT_EQ(Levels().GetQuestWheel(), (LevelManager::Flags{false, false, true}));
    EXPECT_TRUE(Levels().GetQuestRumbly()[13]);
    EXPECT_EQ(TextManager::GetCurrLanguage(), 6);
    EXPECT_EQ(Stored(kProgress)["visits"], 3);
    EXPECT_EQ(Stored(kLanguage)["visits"], 1);
}

TEST_F(SaveTest, DamagedProgressKeepsWhatIsSound) {
    // The scalar cases show repair by value: -3 is raised to 1, 1e30 is cut to 15, the text "7" is
    // read as 7, and an empty list falls back to 1. In the third list the leading 1 counts as
    // true, while the ones at indices 14 and 15 are dropped.
    const struct {
        const char* stored;
        int opened;
        LevelManager::Flags wheels;
    } cases[] = {
        {R"({"visits": 1})", 1, {}},
        {R"({"visits": 1, "m_levelOpened": -3, "m_questWheel": [false, true]})", 1, {false, true}},
        {R"({"visits": 1e30, "m_levelOpened": 1e30, "m_questWheel": [1,0,0,0,0,0,0,0,0,0,0,0,0,0,1,1]})", 15, {true}},
        {R"({"visits": "x", "m_levelOpened": "7", "m_questWheel": "all"})", 7, {}},
        {R"({"visits": 1, "m_levelOpened": [], "m_questWheel": [null, {}, true]})", 1, {false, false, true}},
    };
    for (const auto& [stored, opened, wheels] : cases) {
        SCOPED_TRACE(stored);
        Store(kProgress, stored);
        StartGame();
        EXPECT_EQ(Levels().GetLevelOpened(), opened);
        EXPECT_EQ(Levels().GetQuestWheel(), wheels);
    }
}

TEST_F(SaveTest, AnUnknownLanguageGivesEnglish) {
    // The text is spliced in as raw JSON, so 9 arrives as a number and "ru" with its quotes as a
    // string. 9 is accepted; 10, 0 and the string all give 1.
    for (const auto& [stored, language] : {std::pair{"9", 9}, {"10", 1}, {"0", 1}, {"\"ru\"", 1}}) {
        Store(kLanguage, std::string(R"({"visits": 1, "langSelected": )") + stored + "}");
        StartGame();
        EXPECT_EQ(TextManager::GetCurrLanguage(), language) << stored;
    }
}

TEST_F(SaveTest, AFailedWriteIsLoggedAndALaterOneStillCounts) {
    std::vector<std::string> log;
    // The sink refers to a local vector, so it must be taken off again before the test returns.
    rt::SetLogSink([&](const std::string& line) { log.push_back(line); });
    std::filesystem::remove_all(m_data.Path());
    // A plain file now has the folder's name, which makes the writes during the start fail.
    rt::WriteFileAtomically(m_data.Path(), "a file where the folder should be");
    StartGame();
    rt::SetLogSink(nullptr);
    EXPECT_THAT(log, testing::Contains(testing::HasSubstr("Cannot save")).Times(1)) << "however many stores fail";

    // With the file gone and no folder put back, the save itself has to create the folder.
    std::filesystem::remove(m_data.Path());
    Levels().SetLevelOpened(3);
    GameData::SaveGame();
    StartGame();
    EXPECT_EQ(Levels().GetLevelOpened(), 3);
}

}  // namespace
}  // namespace game
