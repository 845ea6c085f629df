#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include "runtime/system/Files.h"
#include "runtime/system/Log.h"
#include "runtime/system/Store.h"

namespace rt {
namespace {

class Stores : public testing::Test {
protected:
    Stores() {
        SetLogSink([this](const std::string& line) { log.push_back(line); });
    }
    ~Stores() override { SetLogSink(nullptr); }

    bool Save(int value) const {
        Store store(folder.Path(), "game");
        store.Data()["value"] = value;
        store.Data()["copy"] = std::vector(500, value);
        return store.Close();
    }
    int Load() const { return Store(folder.Path(), "game").Data().value("value", -1); }

    TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "game.json";
    std::vector<std::string> log;
};

TEST_F(Stores, ADamagedStoreIsSetAsideAndTheLastGoodCopyStandsIn) {
    int count = 0;
    for (const std::string& damage :
         {std::string(), std::string("{\"value\": 2"), std::string("[1]"), "{\"a\":" + std::string(100000, '[')}) {
        Save(1);
        Save(2);
        std::ofstream(file) << damage;
        log.clear();
        EXPECT_EQ(Load(), 1);
        EXPECT_THAT(log,
                    testing::ElementsAre(testing::AllOf(testing::HasSubstr("damaged and kept as game.json.damaged"),
                                                        testing::HasSubstr("last good copy"))));
        EXPECT_EQ(Load(), 1) << "also when nothing was written in between";
        Save(3);
        EXPECT_EQ(Load(), 3);
        EXPECT_EQ(ReadFile(file.string() + ".damaged-" + std::to_string(++count)), damage);
    }
}

TEST_F(Stores, WhereTheFileCannotTakeASecondNameItsCopyIsWrittenOut) {
    std::filesystem::create_directories(file.string() + ".bak.link/in-the-way");
    Save(1);
    Save(2);
    std::ofstream(file) << "{";
    EXPECT_EQ(Load(), 1);
    EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("last good copy stands in")));
}

TEST_F(Stores, ADamagedStoreWithoutAGoodCopyBeginsEmpty) {
    std::ofstream(file) << "{";
    EXPECT_EQ(Load(), -1);
    EXPECT_THAT(log,
                testing::ElementsAre(testing::HasSubstr("damaged and kept as game.json.damaged-1; there is no good")));
}

TEST_F(Stores, AFailedWriteIsLoggedOnceAndLeavesTheOldContent) {
    Save(1);
    const std::string inTheWay = file.string() + ".new";
    std::filesystem::create_directory(inTheWay);
    EXPECT_FALSE(Save(2));
    EXPECT_FALSE(Save(3));
    EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("Cannot save")));
    EXPECT_EQ(Load(), 1);

    std::filesystem::remove(inTheWay);
    EXPECT_TRUE(Save(4));
    std::filesystem::create_directory(inTheWay);
    EXPECT_FALSE(Save(5));
    EXPECT_EQ(log.size(), 2) << "told again once a write has worked in between";
    EXPECT_EQ(Load(), 4);
}

TEST_F(Stores, AStoreThatGoesBeforeTheDiskHasItSpoilsNoLaterSave) {
    for (int round = 0; round < 20; ++round) {
        {
            const TemporaryFolder gone;
            Store store(gone.Path(), "game");
            store.Data()["value"] = round;
            ASSERT_TRUE(store.Close());
        }
        ASSERT_TRUE(Save(round));
    }
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(Stores, AKillAtAnyMomentLeavesTheOldOrTheNewContent) {
    Save(0);
    for (int round = 0; round < 200; ++round) {
        const int before = Load();
        const pid_t writer = fork();
        if (writer == 0) {
            for (int value = before + 1;; ++value) Save(value);
        }
        // Every other kill comes only once the writer is in full swing.
        while (round % 2 == 1 && Load() == before) usleep(100);
        usleep(200 + round * 37);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        Store store(folder.Path(), "game");
        ASSERT_GE(store.Data()["value"], before);
        ASSERT_EQ(store.Data()["copy"].back(), store.Data()["value"]);
    }
    EXPECT_GT(Load(), 0);
    EXPECT_THAT(log, testing::IsEmpty());
}

}  // namespace
}  // namespace rt
