/*
 * Tests a folder lock between real processes, since a lock that keeps other processes out cannot
 * be judged from one alone. Forked children try to take the folder or hold it until they are
 * killed. They answer through an exit status or a pipe.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "runtime/system/Files.h"
#include "runtime/system/Log.h"

namespace rt {
namespace {

class FolderLocks : public testing::Test {
protected:
    /// Whether another process could take the folder now.
    bool FreeElsewhere() const {
        const pid_t other = fork();
        // The child leaves by _exit, so that it runs none of the exit handlers it shares with the
        // parent.
        if (other == 0) _exit(FolderLock::Take(held) ? 0 : 1);
        int status = 0;
        waitpid(other, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    TemporaryFolder folder;
    std::filesystem::path held = folder.Path() / "made/for/it";
};

TEST_F(FolderLocks, OneProcessHoldsTheFolderAtATime) {
    auto lock = FolderLock::Take(held);
    ASSERT_TRUE(lock);
    EXPECT_TRUE(std::filesystem::is_directory(held));
    EXPECT_FALSE(FreeElsewhere());
    lock.reset();
    EXPECT_TRUE(FreeElsewhere());
}

TEST_F(FolderLocks, AKilledHolderLeavesTheFolderFree) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        const auto lock = FolderLock::Take(held);
        if (write(ready[1], lock ? "y" : "n", 1) != 1) _exit(1);
        // Holds the lock until SIGKILL, which runs no destructor that could let go of it.
        pause();
    }
    char answer = 0;
    // Blocks until the child has tried to take the lock, so the check below cannot come too early.
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    EXPECT_EQ(answer, 'y');
    EXPECT_FALSE(FolderLock::Take(held));
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_TRUE(FolderLock::Take(held));
    close(ready[0]);
    close(ready[1]);
}

TEST_F(FolderLocks, AFolderThatCannotBeLockedIsToldAndLetThrough) {
    std::vector<std::string> log;
    SetLogSink([&](const std::string& line) { log.push_back(line); });
    const auto inAFile = folder.Path() / "file";
    std::ofstream(inAFile) << "";
    // No folder can be made below a plain file, so locking fails, yet the caller gets a lock and
    // may go on.
    EXPECT_TRUE(FolderLock::Take(inAFile / "data"));
    SetLogSink(nullptr);
    EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("Cannot lock")));
}

}  // namespace
}  // namespace rt
