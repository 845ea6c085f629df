/*
 * Runs a program with its standard output on a pipe. Start spawns it, and repeated calls of Poll
 * empty the pipe and find out whether it has ended.
 */
#include "desktop/Process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace desktop {

std::unique_ptr<Process> Process::Start(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return nullptr;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    pid_t id = 0;
    const int error = posix_spawnp(&id, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (error == 0) return std::unique_ptr<Process>(new Process(id, ends[0]));
    close(ends[0]);
    return nullptr;
}

Process::~Process() {
    // Once Poll has collected the program's end, its id may belong to another program, so the
    // signal is sent only before that.
    if (!m_succeeded) kill(m_id, SIGTERM);
    close(m_output);
}

std::optional<std::string> Process::Poll() {
    // Status starts at 1, so a failing waitpid counts as a failed program. Looking for the end
    // before reading means that the last read also gets what was printed just before it.
    if (int status = 1; !m_succeeded && waitpid(m_id, &status, WNOHANG) != 0) m_succeeded = status == 0;
    char buffer[4096];
    for (ssize_t count; (count = read(m_output, buffer, sizeof buffer)) > 0;) m_printed.append(buffer, count);
    if (!m_succeeded) return std::nullopt;
    return *m_succeeded ? m_printed : "";
}

}  // namespace desktop
