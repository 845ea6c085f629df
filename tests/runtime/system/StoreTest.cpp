/*
 * Tests a JSON store on disk against damage, failing writes, failing syncs, several writers and
 * kills. A save puts a new file in place and keeps the former one as a .bak, which stands in when
 * the main file is missing or bad. The fixture catches the log, so that the tests can check what
 * is told and how often. Disk faults come from scoped objects that act while they live, and
 * children made by fork play the other writers.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include "FailingDisk.h"
#include "runtime/system/Files.h"
#include "runtime/system/Log.h"
#include "runtime/system/Store.h"

namespace rt {
namespace {

class Stores : public testing::Test {
protected:
    // The sink refers to this fixture's list, so the destructor has to take it away again.
    Stores() {
        SetLogSink([this](const std::string& line) { log.push_back(line); });
    }
    ~Stores() override { SetLogSink(nullptr); }

    // The 500 copies make the file long enough to be cut short by a small size limit. They also
    // let a test tell a whole file from a mixed one: its last copy must equal its value.
    bool Save(int value) const {
        Store store(folder.Path(), "game");
        store.Data()["value"] = value;
        store.Data()["copy"] = std::vector(500, value);
        return store.Close();
    }
    // Opening the store is what sets a bad file aside and logs it, so even a mere load can change
    // the folder. The result is -1 where there is no value.
    int Load() const { return Store(folder.Path(), "game").Data().value("value", -1); }
    /// As a save would, but at once and not behind: a test that forks must have no thread of its own running, as a lock
    /// that one holds at the fork stays held in the child for ever.
    void SaveNow(int value) const {
        WriteFileAtomically(file, nlohmann::json{{"value", value}, {"copy", std::vector(500, value)}}.dump() + '\n');
    }
    static int ValueIn(const std::filesystem::path& file) {
        return nlohmann::json::parse(ReadFile(file).value_or("{}")).value("value", -1);
    }
    /// Until the disk has told that it failed to take the file.
    static bool Unconfirmed(const std::filesystem::path& file) {
        // Syncs run behind the save, so this polls every millisecond, for about ten seconds at the
        // least before it gives up.
        for (int wait = 0; wait < 10000 && !UnconfirmedWrites().contains(file); ++wait) usleep(1000);
        return UnconfirmedWrites().contains(file);
    }

    TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "game.json";
    std::vector<std::string> log;
};

TEST_F(Stores, ADamagedStoreIsSetAsideAndTheLastGoodCopyStandsIn) {
    int count = 0;
    // In turn: an empty file, an object cut short, valid JSON that is no object, and nesting
    // 100,000 levels deep, which a parser that recurses could pay for with its stack.
    for (const std::string& damage :
         {std::string(), std::string("{\"value\": 2"), std::string("[1]"), "{\"a\":" + std::string(100000, '[')}) {
        Save(1);
        // The second save turns the first one's content into the backup, so 1 is the value that
        // must stand in.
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
        // A file set aside never replaces an earlier one: the four rounds leave .damaged-1 to
        // .damaged-4, each with its own bytes.
        EXPECT_EQ(ReadFile(file.string() + ".damaged-" + std::to_string(++count)), damage);
    }
}

TEST_F(Stores, WhereTheFileCannotTakeASecondNameItsCopyIsWrittenOut) {
    const test::NoSecondNames noSecondNames;
    Save(1);
    struct stat first {};
    stat(file.c_str(), &first);
    Save(2);
    struct stat backup {};
    stat((file.string() + ".bak").c_str(), &backup);
    EXPECT_NE(backup.st_ino, first.st_ino) << "a copy, and not the file under a second name";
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
    const auto saveSmall = [this] {
        Store small(folder.Path(), "small");
        small.Data()["value"] = small.Data().value("value", 0) + 1;
        return small.Close();
    };
    {
        // The 500 copies take at least 1,000 bytes and break the limit of 100, while the small
        // store holds a single number.
        const test::FullDisk full(100);
        EXPECT_FALSE(Save(2));
        EXPECT_TRUE(saveSmall()) << "a small store still fits";
        EXPECT_FALSE(Save(3));
    }
    EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("Cannot save"))) << "also with another save in between";
    EXPECT_EQ(Load(), 1);

    EXPECT_TRUE(Save(4));
    {
        const test::FullDisk full(100);
        EXPECT_FALSE(Save(5));
    }
    EXPECT_EQ(log.size(), 2) << "told again once a write has worked in between";
    EXPECT_EQ(Load(), 4);
    // The three are game.json, its .bak and small.json, which was saved once and so has no backup.
    // A temporary file left by a failed write would make a fourth.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 3) << "nothing left beside";
}

TEST_F(Stores, ABackupThatCannotBeMadeIsToldOnceAndTheSaveLands) {
    Save(1);
    // No file can be renamed over a folder, so the backup has nowhere to go.
    std::filesystem::create_directories(file.string() + ".bak/in-the-way");
    EXPECT_TRUE(Save(2));
    EXPECT_TRUE(Save(3));
    EXPECT_EQ(Load(), 3);
    EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("Cannot keep a backup")));
}

TEST_F(Stores, ASyncThatFailsIsToldAndTheNextSaveWritesAgain) {
    Save(1);
    {
        const test::FailingSyncs failing(file);
        ASSERT_TRUE(Save(2)) << "its bytes are in place";
        // The wait belongs inside the block: the save returns before its sync is done, and once
        // the object is gone the sync would succeed.
        ASSERT_TRUE(Unconfirmed(file));
    }
    EXPECT_TRUE(Save(3));
    EXPECT_EQ(Load(), 3);
    EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("game.json may not have reached the disk (Input/output")));

    // The next save writes the file again even when nothing has changed, and the file that the disk may lack makes
    // no backup.
    {
        const test::FailingSyncs failing(file);
        Save(4);
        ASSERT_TRUE(Unconfirmed(file));
    }
    const int backup = ValueIn(file.string() + ".bak");
    struct stat before {};
    stat(file.c_str(), &before);
    EXPECT_TRUE(Store(folder.Path(), "game").Close());
    struct stat after {};
    stat(file.c_str(), &after);
    // A write puts a new file in place, so another inode number shows that closing wrote the file
    // although its data was the same.
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_FALSE(UnconfirmedWrites().contains(file));
    EXPECT_EQ(Load(), 4);
    EXPECT_EQ(ValueIn(file.string() + ".bak"), backup);
    EXPECT_EQ(log.size(), 1) << "told once in a run";
}

TEST_F(Stores, AMissingStoreHasItsBackupStandIn) {
    Save(1);
    Save(2);
    std::filesystem::remove(file);
    {
        Store store(folder.Path(), "game");
        EXPECT_EQ(store.Data()["value"], 1);
        // Changes the data, so that closing writes the main file anew from what the backup gave.
        store.Data()["visits"] = 1;
        EXPECT_TRUE(store.Close());
    }
    EXPECT_EQ(Load(), 1);
    Save(3);
    // Saving 3 backs up the file written just above, whose value is still 1.
    EXPECT_EQ(ValueIn(file.string() + ".bak"), 1) << "the backup was not replaced by an empty store";
    EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("game.json is missing; the last good copy stands in")));
}

TEST_F(Stores, AStoreThatCannotBeReadIsToldSoAndKept) {
    Save(1);
    Save(2);
    std::filesystem::remove(file);
    // Reading a folder as a file fails with an error of its own, unlike damaged content. The inner
    // folder serves below to show that the whole was moved and not made anew.
    std::filesystem::create_directories(file / "unreadable");
    EXPECT_EQ(Load(), 1);
    EXPECT_THAT(log,
                testing::ElementsAre(testing::HasSubstr(
                    "game.json cannot be read (Is a directory), and kept as game.json.unreadable-1; the last good")));
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".unreadable-1/unreadable"));
    EXPECT_TRUE(Save(3));
    EXPECT_EQ(Load(), 3);
}

TEST_F(Stores, ABadStoreThatCannotBeMovedIsToldOnceAndNotOverwritten) {
    // Its name leaves no room for another.
    const std::string name(242, 's');
    // With .json the name has 247 characters. Adding .damaged-1 would make 257, more than the 255
    // bytes that common file systems allow.
    const auto path = folder.Path() / (name + ".json");
    std::ofstream(path) << "{";
    // Each round meets the same bad file and must refuse to save over it, yet three rounds leave
    // just two lines in the log.
    for (int i = 0; i < 3; ++i) {
        Store store(folder.Path(), name);
        store.Data()["value"] = i;
        EXPECT_FALSE(store.Close());
    }
    EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("cannot be moved (File name too long)"),
                                          testing::HasSubstr("is in the way")));
    EXPECT_EQ(ReadFile(path), "{");
}

TEST_F(Stores, AStoreThatGoesBeforeTheDiskHasItSpoilsNoLaterSave) {
    for (int round = 0; round < 20; ++round) {
        {
            // Declared before the store and so destroyed after it: the folder goes while the sync
            // of its file may still be to come.
            const TemporaryFolder gone;
            Store store(gone.Path(), "game");
            store.Data()["value"] = round;
            ASSERT_TRUE(store.Close());
        }
        ASSERT_TRUE(Save(round));
    }
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(Stores, WritersAtOnceNeverSpoilEachOthersFiles) {
    SaveNow(0);
    std::vector<pid_t> writers;
    for (int writer = 1; writer <= 3; ++writer) {
        writers.push_back(fork());
        if (writers.back() == 0) {
            for (int round = 0; round < 300; ++round) {
                // Every writer has a range of its own, such as 2000 to 2299 for the second, so no
                // two write the same value.
                if (!Save(writer * 1000 + round)) _exit(1);
            }
            // The child's log is a copy that the parent cannot see, so its exit status has to
            // tell: 1 for a failed save, 2 for a logged line.
            _exit(log.empty() ? 0 : 2);
        }
    }
    for (const pid_t writer : writers) {
        int status = 0;
        waitpid(writer, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    Store store(folder.Path(), "game");
    // A file pieced together from two saves would end in a copy that differs from its value.
    EXPECT_EQ(store.Data()["copy"].back(), store.Data()["value"]);
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(Stores, AKillAtAnyMomentLeavesTheOldOrTheNewContent) {
    SaveNow(0);
    for (int round = 0; round < 200; ++round) {
        const int before = Load();
        const pid_t writer = fork();
        if (writer == 0) {
            for (int value = before + 1;; ++value) Save(value);
        }
        // Every other kill comes only once the writer is in full swing.
        while (round % 2 == 1 && Load() == before) usleep(100);
        // The delay grows from 200 to 7,563 microseconds over the rounds, so that the kills fall
        // at different points of a save.
        usleep(200 + round * 37);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        Store store(folder.Path(), "game");
        // The writer counts up from the value before, so a smaller one would mean that finished
        // content was lost.
        ASSERT_GE(store.Data()["value"], before);
        ASSERT_EQ(store.Data()["copy"].back(), store.Data()["value"]);
    }
    // Without this the test would also pass if no writer had ever got as far as a finished save.
    EXPECT_GT(Load(), 0);
    EXPECT_THAT(log, testing::IsEmpty());
    // What the killed writers left half written has gone with the next store opened.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        files.push_back(entry.path().filename().string());
    EXPECT_THAT(files, testing::UnorderedElementsAre("game.json", "game.json.bak"));
}

}  // namespace
}  // namespace rt
